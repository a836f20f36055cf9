/*
 * Draws one day of the coupon: its number, its rewards and its stamp. StampCouponPopup calls Init
 * and SetState for each day, later awaits PlayStampAnim on today's, and borrows ShowRewards for
 * its own reward panel.
 */
#include "game/shop/daily_reward/StampCouponItem.h"

#include "engine/animation/Animator.h"
#include "engine/text/Localization.h"
#include "engine/ui/Text.h"
#include "game/ui/rewards/SimpleRewardItemIcon.h"
#include "game/ui/states/UI_State_Group.h"

namespace game {
namespace {

constexpr double kStampSeconds = 1.2;

}  // namespace

void StampCouponItem::Init(Ptr<const StampCouponInfo::Info> data) {
    if (!data) return;
    _dayText->SetText(Localization::Format("popup_daily_bonus_day", data->coupon_order));
    ShowRewards(*data, _simpleItemIcons);
}

void StampCouponItem::ShowRewards(const StampCouponInfo::Info& day,
                                  const std::vector<Ref<SimpleRewardItemIcon>>& icons) {
    for (size_t i = 0; i < icons.size(); ++i) {
        // With three rewards and five icons, icons 0 to 2 are filled and 3 and 4 hidden. Rewards
        // beyond the last icon are not shown.
        const bool isUsed = i < day.reward_type.size();
        icons[i]->GetNode().SetActive(isUsed);
        if (isUsed) icons[i]->SetIcon(day.reward_type[i], day.ItemAt(i), day.reward_amount.at(i));
    }
}

void StampCouponItem::SetState(bool alreadyRewarded, bool isTodayReward) {
    _stateGroup->ChangeState(isTodayReward ? eStateList::Index_1 : eStateList::Index_0);
    // A day already stamped shows its mark with the animator off, so it is not pressed on again.
    // Otherwise the mark is hidden and the animator left ready for PlayStampAnim.
    _stampAnim->SetEnabled(!alreadyRewarded);
    _stampAnim->GetNode().SetActive(alreadyRewarded);
}

Task<> StampCouponItem::PlayStampAnim() {
    _stampAnim->GetNode().SetActive(true);
    co_await Delay(kStampSeconds);
    _stateGroup->ChangeState(eStateList::Index_0);
}

}  // namespace game
