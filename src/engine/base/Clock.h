#pragma once

#include <atomic>

#include "engine/base/DateTime.h"

namespace engine {

/// The source of the local date and time: the device's clock, unless a VirtualClock exists.
class Clock {
public:
    static const Clock& Current();

    virtual ~Clock() = default;
    virtual DateTime Now() const = 0;
};

/// A clock that moves only when told to. It is the current clock for as long as it lives.
class VirtualClock : public Clock {
public:
    explicit VirtualClock(DateTime start);
    ~VirtualClock() override;

    DateTime Now() const override { return DateTime(ticks_.load()); }
    void Set(DateTime now) { ticks_ = now.Ticks(); }
    void Advance(TimeSpan step) { Set(Now() + step); }

private:
    /// The local backend reads the time from its own threads.
    std::atomic<int64_t> ticks_;
    const Clock* previous_;
};

}  // namespace engine
