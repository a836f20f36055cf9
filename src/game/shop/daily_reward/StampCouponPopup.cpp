/*
 * Runs the coupon from opening to payment. PlayRewardSequence fills the cells before it shows the
 * popup, stamps today and brings up the reward panel; ClaimReward or a finished ad then starts
 * ReceiveReward, which flies the rewards, pays them and reveals the close button. The later steps
 * read _todayRewardInfo, so SetWeeklyRewards has to come before them. _blockButtons lets only one
 * claim or ad run at a time.
 */
#include "game/shop/daily_reward/StampCouponPopup.h"

#include <algorithm>

#include "engine/animation/Animator.h"
#include "engine/ui/Ui.h"
#include "game/data/Metadata.h"
#include "game/online/ADManager.h"
#include "game/online/WhileAlive.h"
#include "game/player/InfoManager.h"
#include "game/player/RewardSound.h"
#include "game/shop/daily_reward/DailyRewardPopup.h"
#include "game/shop/daily_reward/StampCouponItem.h"
#include "game/ui/rewards/BezierAnimation.h"
#include "game/ui/rewards/SimpleRewardItemIcon.h"
#include "game/ui/states/UI_State_Group.h"

namespace game {
namespace {

constexpr double kSecondsBeforeStamp = 1;
constexpr double kSecondsBetweenFlights = 0.05;
constexpr double kFlightSeconds = 1;
constexpr double kBarLingerSeconds = 0.7;

}  // namespace

void StampCouponPopup::SetActive(bool active) {
    // The state is kept in a flag because the node itself is activated only a frame later, in
    // PlayRewardSequence. A repeated opening in between would otherwise start a second sequence.
    if (active == _alreadyOpened) return;
    _alreadyOpened = active;
    if (!active) {
        GetNode().SetActive(false);
        return OnInactive();
    }
    OnActive();
    _stampCouponPanel->SetActive(true);
    PlayRewardSequence().Forget();
}

void StampCouponPopup::Reset() {
    _rewardPanel->SetActive(false);
    _closeButton->GetNode().SetActive(false);
    for (const auto& flight : _bezierObjects) flight->GetNode().SetActive(false);
}

void StampCouponPopup::SetWeeklyRewards() {
    const int stamps = InfoManager::Instance()->DailyReward->DailyRewardDataItem->RewardedCouponIdx;
    const auto [group, today] = Metadata::StampCoupon.GetTodayRewardDetailedInfo(stamps);
    for (int day = 1; const auto& row : Metadata::StampCoupon.GetWeeklyRewardInfos(group)) {
        StampCouponItem& cell = *_stampCouponItems.at(day - 1);
        cell.Init(row);
        // If today is 3, days 1 and 2 are stamped, day 3 is marked as today and the rest stay
        // plain.
        cell.SetState(day < today, day == today);
        if (day++ == today) _todayRewardInfo = row;
    }
    // IsLastDay dereferences _todayRewardInfo, so this waits until the loop has found today's row.
    _rewardStateGroup->ChangeState(IsLastDay() ? eStateList::Index_1 : eStateList::Index_0);
    StampCouponItem::ShowRewards(*_todayRewardInfo, TodaysIcons());
}

std::vector<Ref<SimpleRewardItemIcon>> StampCouponPopup::TodaysIcons() const {
    return IsLastDay() ? _rewardItemIcons : std::vector{_rewardItemIcon};
}

Task<> StampCouponPopup::PlayRewardSequence() {
    Reset();
    SetWeeklyRewards();
    co_await NextFrame();
    GetNode().SetActive(true);
    _blockButtons = false;
    co_await Delay(kSecondsBeforeStamp);
    // coupon_order counts from 1, the cells from 0.
    co_await _stampCouponItems.at(_todayRewardInfo->coupon_order - 1)->PlayStampAnim();
    _rewardPanel->SetActive(true);
    _buttonAnim->Play(IsLastDay() ? ANIM_NORMAL : ANIM_ADS);
}

void StampCouponPopup::ClaimReward() {
    if (std::exchange(_blockButtons, true)) return;
    ReceiveReward(false).Forget();
}

void StampCouponPopup::WatchAds() {
    if (std::exchange(_blockButtons, true)) return;
    ADManager::Instance()->ShowAD(WhileAlive(this, &StampCouponPopup::OnAdsRewarded),
                                  WhileAlive(this, &StampCouponPopup::OnAdsCancelled));
}

Task<> StampCouponPopup::ReceiveReward(bool twice) {
    const auto icons = TodaysIcons();
    // Only the texts are doubled here; SaveData does its own doubling.
    for (size_t i = 0; twice && i < std::min(icons.size(), _todayRewardInfo->reward_type.size()); ++i)
        icons[i]->SetAmountText(_todayRewardInfo->reward_type[i], 2 * _todayRewardInfo->reward_amount.at(i));
    co_await FlyRewards();
    // The flights have started but not landed. The top bar refreshes its amounts on landing, so
    // the payment has to come before that.
    SaveData(twice);
    co_await Delay(kFlightSeconds);
    _rewardPanel->SetActive(false);
    _closeButton->GetNode().SetActive(true);
    _isRewarded = true;
    co_await Delay(kBarLingerSeconds);
    HideBars();
}

Task<> StampCouponPopup::FlyRewards() {
    const auto icons = TodaysIcons();
    const std::vector<RewardType>& types = _todayRewardInfo->reward_type;
    std::vector<size_t> flying;
    for (size_t i = 0; i < std::min(icons.size(), types.size()); ++i) {
        // The bars are all shown first, so one wait covers their slide. The index is kept because
        // reward, icon and flight object share it: if reward 1 of three does not fly, flying holds
        // 0 and 2.
        if (ShowBarFor(types[i])) flying.push_back(i);
    }
    co_await Delay(kBarSlideSeconds);
    for (const size_t i : flying) {
        // The first flight has no gap before it, so three start at about 0.2, 0.25 and 0.3
        // seconds.
        if (i != flying.front()) co_await Delay(kSecondsBetweenFlights);
        if (!IsLastDay()) PlayRewardSound(types[i]);
        Fly(*_bezierObjects.at(i), types[i], _todayRewardInfo->ItemAt(i), icons[i]->GetNode());
        icons[i]->GetNode().SetActive(false);
    }
}

void StampCouponPopup::SaveData(bool rewardTwice) {
    InfoManager& player = *InfoManager::Instance();
    const StampCouponInfo::Info& today = *_todayRewardInfo;
    const int times = rewardTwice ? 2 : 1;
    // Goes through the whole list, including rewards that have no icon or do not fly.
    for (size_t i = 0; i < today.reward_type.size(); ++i) {
        const int amount = times * today.reward_amount.at(i);
        switch (today.reward_type[i]) {
            case RewardType::Jewel: player.UserData->AddJewel(amount); break;
            case RewardType::Energy: player.UserData->AddEnergy(amount); break;
            case RewardType::Time_Skip_Cooking: player.UserData->AddCookBoost(amount, "DAILY_BONUS"); break;
            // The parentheses matter: for item 7 given twice they make {7, 7}, where braces would
            // make {2, 7}.
            case RewardType::Item: player.RewardList->AddRewardItems(std::vector<int>(times, today.ItemAt(i))); break;
            default: break;
        }
    }
    player.DailyReward->SaveTodayCouponRewarded();
}

void StampCouponPopup::ClosePopup() {
    if (!_isRewarded) return;
    GetNode().GetComponentInParent<DailyRewardPopup>()->OpenCookieCouponPopup();
}

}  // namespace game
