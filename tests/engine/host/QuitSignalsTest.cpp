#include "engine/host/QuitSignals.h"

#include <gmock/gmock.h>

namespace engine {
namespace {

using Handler = void (*)(int);

Handler HandlerOf(int signal) {
    struct sigaction action{};
    sigaction(signal, nullptr, &action);
    return action.sa_handler;
}

// A signal that the program was started ignoring, as under nohup, is left ignored; any other is only noted, and does
// what it did before once they are no longer caught.
TEST(QuitSignalsTest, EachSignalToEndIsOnlyNotedWhileTheyAreCaughtUnlessItWasIgnored) {
    struct Case {
        const char* name;
        Handler before;
        bool isNoted;
    };
    for (const Case& each : {Case{"by default", SIG_DFL, true}, Case{"ignored", SIG_IGN, false}}) {
        for (const int signal : {SIGINT, SIGTERM, SIGHUP}) {
            SCOPED_TRACE(testing::Message() << each.name << ", signal " << signal);
            const Handler outside = std::signal(signal, each.before);
            {
                const QuitSignals signals;
                EXPECT_EQ(HandlerOf(signal) == each.before, !each.isNoted);
                EXPECT_FALSE(QuitSignals::HaveCome());
                std::raise(signal);
                EXPECT_EQ(QuitSignals::HaveCome(), each.isNoted);
            }
            EXPECT_EQ(HandlerOf(signal), each.before);
            std::signal(signal, outside);
        }
    }
}

}  // namespace
}  // namespace engine
