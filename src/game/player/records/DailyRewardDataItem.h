#pragma once

#include "engine/base/DateTime.h"
#include "game/core/Prelude.h"

namespace game {

/// The times of the latest stamp and the latest cookie.
struct DailyRewardDataItem {
    DateTime CouponRewardDate;
    /// Stamps taken in the current cycle.
    int RewardedCouponIdx = 0;
    DateTime CookieRewardDate;
};

}  // namespace game
