/*
 * Runs the ladder of video rewards, whose position is the claimed count in the shop data. An ad
 * leads through GetReward to one claimed step and its flight; a purchase leads through
 * GetAllReward to flights for what was left. Either request locks the buttons first, and Refresh
 * restores them when it fails or when the flights are over. Update meanwhile watches the pause
 * between ads and frees the ad button once when it ends.
 */
#include "game/shop/video_bonus/VideoBonusPopup.h"

#include <algorithm>
#include <map>

#include "engine/animation/Tween.h"
#include "engine/text/Localization.h"
#include "engine/ui/Ui.h"
#include "engine/ui/UiTweens.h"
#include "game/core/TimerManager.h"
#include "game/core/TimerType.h"
#include "game/data/Metadata.h"
#include "game/online/ADManager.h"
#include "game/online/IAPManager.h"
#include "game/online/WhileAlive.h"
#include "game/player/IAPProductIdConst.h"
#include "game/player/InfoManager.h"
#include "game/shop/Countdown.h"
#include "game/shop/video_bonus/VideoBonusItem.h"
#include "game/ui/BaseUI.h"
#include "game/ui/CommonUIHelper.h"
#include "game/ui/DataStack_InGame.h"
#include "game/ui/rewards/BottomPart.h"
#include "game/ui/rewards/TopPart.h"

namespace game {
namespace {

constexpr double kSnapSeconds = 0.7;
/// Keeps two icons on the same path apart.
constexpr double kFlightGapSeconds = 0.1;
constexpr double kAllFlightsSeconds = 2;

UserData_Shop& Shop() {
    return *InfoManager::Instance()->Shop;
}

int ClaimedSteps() {
    // Keeps a stored count within the table: with 7 steps, a stored 9 reads as 7, which makes
    // IsAvailable false, and a negative one reads as 0.
    return std::clamp(Shop().RewardedVideoBonusIndex(), 0, Metadata::VideoBonus.GetMaxIndex());
}

}  // namespace

bool VideoBonusPopup::IsAvailable() {
    return ClaimedSteps() < Metadata::VideoBonus.GetMaxIndex();
}

void VideoBonusPopup::Init() {
    CloseWith({_closeButton, _bgButton});
    _adButton->onClick.Set(this, &VideoBonusPopup::ShowAd);
    _purchaseButton->onClick.Set(this, &VideoBonusPopup::Purchase);
    int idx = 0;
    for (const Ref<VideoBonusItem>& item : _rewardItems) item->Init(++idx);
    _initDone = true;
}

void VideoBonusPopup::OnActive() {
    // The cells need their step numbers before the Refresh below compares them with the claimed
    // count.
    if (!_initDone) Init();
    BaseUI::OnActive();
    // Makes the next Update write the ad button's label again if no pause is running.
    _adCoolTimeEnd = false;
    Refresh();
    _topPart->Reset();
    _bottomPart->Reset();
    DataStack_InGame::Current()->BlockCameraMove = true;
}

void VideoBonusPopup::OnInactive() {
    BaseUI::OnInactive();
    _topPart->GetNode().SetActive(false);
    _bottomPart->GetNode().SetActive(false);
    // Undoes the block set in OnActive; without it the camera would stay fixed after the popup
    // closes.
    DataStack_InGame::Current()->BlockCameraMove = false;
}

void VideoBonusPopup::Refresh() {
    ShowButtons(IsAvailable());
    _purchaseButton->SetInteractable(true);
    _adButton->SetInteractable(Shop().GetRemainVideoBonusAdCoolTime() <= TimeSpan());
    _iapPrice->SetText(IAPManager::Instance()->GetPrice(IAPProductIdConst::VideoBonus));
    for (const Ref<VideoBonusItem>& item : _rewardItems) item->Refresh();
}

void VideoBonusPopup::ShowButtons(bool areShown) {
    _adButton->GetNode().SetActive(areShown);
    _purchaseButton->GetNode().SetActive(areShown);
    _allClaimedNote->SetActive(!areShown);
}

void VideoBonusPopup::LockButtons() {
    _adButton->SetInteractable(false);
    _purchaseButton->SetInteractable(false);
}

void VideoBonusPopup::Update() {
    _dailyTimer->SetText(CountdownText(TimerManager::Instance()->GetRemainTime_byTimerType(TimerType::NewDay)));
    const TimeSpan pause = Shop().GetRemainVideoBonusAdCoolTime();
    if (pause <= TimeSpan()) return OnAdTimerFinished();
    _adCoolTimeEnd = false;
    _adTimer->SetText(MinutesAndSecondsText(pause));
}

void VideoBonusPopup::OnAdTimerFinished() {
    // Lets only the first frame after a pause through. Without it each frame would enable the ad
    // button again and undo LockButtons while an ad is being requested.
    if (std::exchange(_adCoolTimeEnd, true)) return;
    _adTimer->SetText(Localization::Get("popup_video_bonus_button_ad_receive"));
    _adButton->SetInteractable(true);
}

void VideoBonusPopup::SnapTo() {
    // Cells count from 0 and steps from 1, so the claimed count is the index of the next step:
    // with 3 claimed, cell 3 shows step 4. When all are claimed the last cell is used.
    const size_t next = std::min<size_t>(ClaimedSteps(), _rewardItems.size() - 1);
    // An earlier scroll still running would pull against the new one.
    KillTweens(*_scroll);
    TweenScroll(*_scroll, _scroll->NormalizedPositionOf(_rewardItems.at(next)->GetNode()), kSnapSeconds);
}

void VideoBonusPopup::ShowAd() {
    LockButtons();
    ADManager::Instance()->ShowAD(WhileAlive(this, &VideoBonusPopup::GetReward),
                                  WhileAlive(this, &VideoBonusPopup::Refresh));
}

void VideoBonusPopup::GetReward() {
    const int idx = ClaimedSteps() + 1;
    // The claim is settled before any icon flies, so the flight only shows a result and decides
    // nothing.
    if (!Shop().ClaimVideoBonus(idx)) {
        CommonUIHelper::Instance()->OnCreateToastMessage("error occured while claim rewards.");
        return Refresh();
    }
    // At once, so that the purchase cannot be made for nothing while the last step is in flight.
    ShowButtons(IsAvailable());
    // Undoes half of LockButtons. The ad button waits for the Refresh after the flight, or for the
    // end of a pause.
    _purchaseButton->SetInteractable(true);
    FlyStep(idx).Forget();
}

Task<> VideoBonusPopup::FlyStep(int idx) {
    const auto step = Metadata::VideoBonus.GetInfo(idx);
    const Vec3 start = _rewardItems.at(idx - 1)->GetPos();
    co_await FlyReward(step->reward_type, step->reward_id, start);
    Refresh();
    SnapTo();
}

// Only the Item case uses itemIndex. A type without a flight finishes at once, so the caller goes
// straight on to its Refresh.
Task<> VideoBonusPopup::FlyReward(RewardType type, int itemIndex, Vec3 start) {
    switch (type) {
        case RewardType::Jewel: co_await _topPart->PlayJewelRewardAnim(start); break;
        case RewardType::Gold: co_await _topPart->PlayGoldRewardAnim(start); break;
        case RewardType::Energy: co_await _topPart->PlayEnergyRewardAnim(start); break;
        case RewardType::Time_Skip_Cooking: co_await _bottomPart->PlayCookBoostAnim(start); break;
        case RewardType::Item: co_await _bottomPart->PlayAnim(start, itemIndex); break;
        default: break;
    }
}

void VideoBonusPopup::Purchase() {
    LockButtons();
    // The first unpaid step is noted before the purchase, because the claimed count may already
    // have moved when the callback runs. The callback checks self, as the popup may be gone by
    // then.
    const auto onBought = [self = Ref<VideoBonusPopup>(this), firstStep = ClaimedSteps() + 1] {
        if (self) self->GetAllReward(firstStep).Forget();
    };
    IAPManager::Instance()->Purchase(IAPProductIdConst::VideoBonus, onBought,
                                     WhileAlive(this, &VideoBonusPopup::Refresh));
}

Task<> VideoBonusPopup::GetAllReward(int rewardStartIndex) {
    ShowButtons(false);
    // A later step overwrites an earlier one of its type: if the steps left give gold, item 7 and
    // item 9, two icons fly, gold and item 9.
    std::map<RewardType, int> lastItemOfType;
    for (int idx = rewardStartIndex; idx <= Metadata::VideoBonus.GetMaxIndex(); ++idx) {
        if (const auto step = Metadata::VideoBonus.GetInfo(idx)) lastItemOfType[step->reward_type] = step->reward_id;
    }
    const Vec3 start = _bgButton->GetNode().WorldCenter();
    for (const auto& [type, itemIndex] : lastItemOfType) {
        // The flights are not awaited, so they overlap. Only the cooking boost is followed by a
        // gap, as it flies through _bottomPart like an item does.
        FlyReward(type, itemIndex, start).Forget();
        if (type == RewardType::Time_Skip_Cooking) co_await Delay(kFlightGapSeconds);
    }
    // Stands in for awaiting the flights; the cells and buttons change only after this fixed time.
    co_await Delay(kAllFlightsSeconds);
    Refresh();
}

}  // namespace game
