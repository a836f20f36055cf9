#pragma once

#include <vector>

#include "engine/ui/UiFwd.h"
#include "game/data/daily/StampCouponInfo.h"
#include "game/shop/daily_reward/DailyRewardTargets.h"
#include "game/ui/BaseUI.h"

namespace game {

class SimpleRewardItemIcon;
class StampCouponItem;
class UI_State_Group;

/// The week's coupon. It stamps today, pays that day's reward, twice for an ad, and only then can be closed, which
/// leads on to the fortune cookie.
class StampCouponPopup : public BaseUI, public DailyRewardTargets {
public:
    /// The button area with the ad button, and without it.
    static constexpr const char* ANIM_ADS = "AdBtn01";
    static constexpr const char* ANIM_NORMAL = "AdBtn02";

    void SetActive(bool active) override;

    void ClaimReward();
    void WatchAds();
    void ClosePopup();

    void Reset();
    void SetWeeklyRewards();
    Task<> PlayRewardSequence();
    Task<> ReceiveReward(bool twice);
    /// Pays today's rewards and records the stamp. An item is given once, or twice, whatever its amount.
    void SaveData(bool rewardTwice);

    Ref<Node> _stampCouponPanel;
    std::vector<Ref<StampCouponItem>> _stampCouponItems;
    /// Appears once the stamp is paid.
    Ref<Button> _closeButton;
    Ref<Node> _rewardPanel;
    /// Index_1 on the last day, which shows `_rewardItemIcons` in place of `_rewardItemIcon`.
    Ref<UI_State_Group> _rewardStateGroup;
    Ref<SimpleRewardItemIcon> _rewardItemIcon;
    std::vector<Ref<SimpleRewardItemIcon>> _rewardItemIcons;
    /// One for each of `_rewardItemIcons`.
    std::vector<Ref<BezierAnimation>> _bezierObjects;
    Ref<Animator> _buttonAnim;

private:
    bool IsLastDay() const { return _todayRewardInfo->coupon_order == StampCouponInfo::kStampsPerGroup; }
    std::vector<Ref<SimpleRewardItemIcon>> TodaysIcons() const;
    Task<> FlyRewards();
    void OnAdsRewarded() { ReceiveReward(true).Forget(); }
    void OnAdsCancelled() { _blockButtons = false; }

    Ptr<const StampCouponInfo::Info> _todayRewardInfo;
    bool _isRewarded = false;
    bool _blockButtons = false;
    bool _alreadyOpened = false;
};

}  // namespace game
