#pragma once

#include "game/core/Prelude.h"

namespace game {

class FortuneCookiePopup;
class StampCouponPopup;

/// The canvas of the day's two treats, the stamp coupon and the fortune cookie. It is made from "Canvas_DailyReward"
/// for each opening and released at the end.
class DailyRewardPopup : public Component {
public:
    void OpenStampCouponPopup();
    /// Ends the daily reward instead when today's cookie has been taken.
    void OpenCookieCouponPopup();
    void CloseRewardPopup();

    Ref<StampCouponPopup> _stampCouponPopup;
    Ref<FortuneCookiePopup> _cookiePopup;
};

}  // namespace game
