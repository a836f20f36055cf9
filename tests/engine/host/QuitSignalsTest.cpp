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

TEST(QuitSignalsTest, EachSignalToEndIsOnlyNotedWhileTheyAreCaughtAndThenDoesWhatItDidBefore) {
    for (const int signal : {SIGINT, SIGTERM, SIGHUP}) {
        SCOPED_TRACE(signal);
        const Handler before = std::signal(signal, SIG_IGN);
        {
            const QuitSignals signals;
            EXPECT_FALSE(QuitSignals::HaveCome());
            std::raise(signal);
            EXPECT_TRUE(QuitSignals::HaveCome());
        }
        EXPECT_EQ(HandlerOf(signal), SIG_IGN);
        std::signal(signal, before);
    }
}

}  // namespace
}  // namespace engine
