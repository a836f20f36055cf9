#pragma once

#include "game/core/Prelude.h"

/// Deadline tests. A deadline has passed from its very tick on.
namespace game::DateTimeExtensions {

/// Whether `endTicks` lies at or before `time`.
inline bool HasTimePassed(DateTime time, int64_t endTicks) {
    return endTicks <= time.Ticks();
}
/// Whether `time` is now or in the past.
inline bool HasTimePassed(DateTime time) {
    return time <= DateTime::Now();
}

}  // namespace game::DateTimeExtensions
