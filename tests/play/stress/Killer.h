#pragma once

#include <chrono>

namespace game {

/// Ends this process with SIGKILL, as a phone's system or a flat battery would, at a moment that a test picks: at once,
/// inside one of the next writes that a database makes, or after some more of the main thread's time.
class Killer {
public:
    /// Lets KillAtWrite see the databases' writes. Call it once, before any database opens.
    static void WatchWrites();

    [[noreturn]] static void KillNow();
    /// Just before the `count`th write or sync from now, on whichever thread makes it.
    static void KillAtWrite(int count);
    /// Once the main thread has run for this much longer.
    static void KillAfter(std::chrono::nanoseconds time);
    /// How long the main thread has run so far.
    static std::chrono::nanoseconds ThreadTime();
};

}  // namespace game
