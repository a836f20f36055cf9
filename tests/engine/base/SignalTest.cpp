/*
 * Checks what a raise does when its handlers change the signal or destroy a later receiver while
 * it runs.
 */
#include "engine/base/Signal.h"

#include <gmock/gmock.h>

namespace engine {
namespace {

TEST(SignalTest, AHandlerMayRebindTheSignalThatIsRaising) {
    Signal<> signal;
    std::string calls;
    signal.AddPersistent([&] { calls += 'p'; });
    signal.Add([&] {
        signal.Set([&] { calls += 'n'; });
        calls += 'a';
    });
    signal.Add([&] { calls += 'b'; });

    signal.Raise();
    signal.Raise();
    // The first raise finishes the handlers it began with, "pab"; Set replaced those from Add but
    // not the persistent one, so the second gives "pn".
    EXPECT_EQ(calls, "pabpn");
}

TEST(SignalTest, SkipsAReceiverThatDiesWhileRaising) {
    Signal<int> signal;
    auto receiver = std::make_unique<Object>();
    int heard = 0;
    signal.Add([&](int) { receiver.reset(); });
    signal.Add(receiver.get(), [&](int value) { heard = value; });

    signal.Raise(7);
    EXPECT_EQ(heard, 0);
}

}  // namespace
}  // namespace engine
