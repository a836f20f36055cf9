/*
 * Keeps one pointer for the whole process to the clock in use, which a VirtualClock replaces while
 * it lives.
 */
#include "engine/base/Clock.h"

#include <ctime>

namespace engine {
namespace {

class DeviceClock : public Clock {
public:
    DateTime Now() const override {
        constexpr long kNanosecondsPerTick = 100;
        std::timespec now{};
        std::timespec_get(&now, TIME_UTC);
        return DateTime::FromUnixSeconds(now.tv_sec) + TimeSpan(now.tv_nsec / kNanosecondsPerTick);
    }
};

const DeviceClock deviceClock;
std::atomic<const Clock*> currentClock = &deviceClock;

}  // namespace

const Clock& Clock::Current() {
    return *currentClock.load();
}

// Each virtual clock remembers the one it replaced, so nested ones must be destroyed in reverse
// order.
VirtualClock::VirtualClock(DateTime start) : ticks_(start.Ticks()), previous_(currentClock.exchange(this)) {}

VirtualClock::~VirtualClock() {
    currentClock = previous_;
}

}  // namespace engine
