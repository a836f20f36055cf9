#pragma once

#include "engine/base/DateTime.h"
#include "game/app/core/Prelude.h"

namespace game {

/// When the stamp coupon and the fortune cookie were last taken.
struct DailyRewardDataItem {
    DateTime CouponRewardDate;
    /// Stamps taken in the current cycle.
    int RewardedCouponIdx = 0;
    DateTime CookieRewardDate;
};

}  // namespace game
