#pragma once

#include <vector>

#include "engine/ui/UiFwd.h"
#include "game/core/Prelude.h"
#include "game/data/daily/StampCouponInfo.h"

namespace engine {
class Animator;
}

namespace game {

class SimpleRewardItemIcon;
class UI_State_Group;

/// One day of the stamp coupon.
class StampCouponItem : public Component {
public:
    void Init(Ptr<const StampCouponInfo::Info> data);
    void SetState(bool alreadyRewarded, bool isTodayReward);
    /// Ends when the stamp has been pressed on.
    Task<> PlayStampAnim();

    /// Shows the day's rewards on as many of the icons as it has, and hides the others.
    static void ShowRewards(const StampCouponInfo::Info& day, const std::vector<Ref<SimpleRewardItemIcon>>& icons);

    Ref<Text> _dayText;
    std::vector<Ref<SimpleRewardItemIcon>> _simpleItemIcons;
    /// Index_1 is today.
    Ref<UI_State_Group> _stateGroup;
    /// Presses the mark on whenever it is shown while enabled.
    Ref<Animator> _stampAnim;
};

}  // namespace game
