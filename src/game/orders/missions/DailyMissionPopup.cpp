/*
 * Runs the daily missions page: it builds rows from the saved records, shows the progress toward
 * the day's bonus, pays that bonus and sends claimed rewards flying to a bar. Init sets up rows,
 * flights and subscriptions; OnActive then redraws, sorts and starts the countdown, which
 * OnInactive cancels. Rows pay their own rewards and report through OnGetReward, so row claims and
 * the bonus meet in ReadyForRewardAnimation. From there a coroutine borrows a flight from
 * _rewardAnimQueue, and the landing callback returns it.
 */
#include "game/orders/missions/DailyMissionPopup.h"

#include <algorithm>
#include "engine/text/Localization.h"
#include "engine/ui/Ui.h"
#include "game/core/Debug.h"
#include "game/core/EventDelegateManager.h"
#include "game/core/assets/AddressableManager.h"
#include "game/core/assets/SpriteManager.h"
#include "game/data/GameDefine.h"
#include "game/data/Metadata.h"
#include "game/orders/missions/DailyMissionItem.h"
#include "game/orders/missions/MidnightCountdown.h"
#include "game/player/InfoManager.h"
#include "game/player/RewardSound.h"
#include "game/ui/CommonUIHelper.h"
#include "game/ui/DataStack_InGame.h"
#include "game/ui/gauges/ProgressBar.h"
#include "game/ui/hud/UI_BottomManage.h"
#include "game/ui/hud/UI_TopManage.h"
#include "game/ui/rewards/RewardAnimation.h"
#include "game/ui/states/UI_State_Group.h"

namespace game {
namespace {

/// The time that each bar takes to come in before a reward flies to it.
constexpr double kTopBarSeconds = 0.2, kBottomBarSeconds = 0.25;
/// A list that rests at its top may be off by a rounding error.
constexpr float kListTop = 0.999f;

UserData_DailyQuest& Missions() {
    return *InfoManager::Instance()->DailyQuest;
}

bool FliesToTopBar(RewardType type) {
    return type == RewardType::Jewel || type == RewardType::Gold || type == RewardType::Energy;
}

bool FliesToBoardButton(RewardType type) {
    return type == RewardType::Time_Skip_Cooking || type == RewardType::Item;
}

// Pairs compare by state first and by idx second: a claimable row 7 gives {0, 7} and comes before
// an ongoing row 2 with {1, 2}.
std::pair<int, int> SortKeyOf(const Ref<DailyMissionItem>& row) {
    const DailyQuestState state = row->GetState();
    return {state == DailyQuestState::Complete ? 0 : state == DailyQuestState::OnGoing ? 1 : 2, row->GetIdx()};
}

}  // namespace

void DailyMissionPopup::Init() {
    BuildRows();
    CollectFlights();
    for (size_t i = 0; i < _progressMarks.size(); ++i) {
        // A goal of n needs n - 1 dividers: with 5, marks 0 to 3 are shown and the bar falls into
        // five parts.
        _progressMarks.at(i)->SetActive(static_cast<int>(i) < GameDefine::daily_task_bonus_count - 1);
    }
    _totalMissionProgress->Init();
    _missionDescWithParam->SetText(
        Localization::Format("popup_daily_quest_bonus_reward_desc", GameDefine::daily_task_bonus_count));
    _rewardImage->SetSprite(
        SpriteManager::Instance()->GetSprite(RewardType::Item, GameDefine::daily_task_bonus_reward_item));
    _rewardButton->onClick.Set(this, &DailyMissionPopup::GetReward);

    // The popup outlives the scene, and so do its earlier subscriptions.
    const auto events = EventDelegateManager::Instance();
    events->OnItsNewDayEvent.Remove(this);
    events->OnItsNewDayEvent.Add(this, &DailyMissionPopup::OnNewDay);
    events->OnDailyMissionChangedEvent.Remove(this);
    events->OnDailyMissionChangedEvent.Add(this, [this](Shared<DailyQuestItem> record) {
        if (record && record->DidComplete) SetProgressBarState();
    });
}

void DailyMissionPopup::BuildRows() {
    // Init can run again, so the rows of the earlier run are taken out of the list and destroyed
    // before new ones are made. The repeat row belongs to the page and is kept.
    for (const auto& row : std::exchange(_onceMissionItems, {})) row->GetNode().Destroy();

    for (const Shared<DailyQuestItem>& record : Missions().DailyQuestDataItem->dataList) {
        const auto mission = Metadata::DailyQuest.Infos().Find(record->Idx);
        if (!mission) {
            Debug::LogErrorFormat("{} idx가 저장 데이터와 테이블 양쪽에 존재하지 않습니다.", record->Idx);
            continue;
        }
        Ref<DailyMissionItem> row = _repeatMissionItem;
        if (mission->category == DailyQuestType::Once) {
            row = AddressableManager::Instance()
                      ->InstantiateAsync("DailyMission", _dailyMissionParent)
                      ->GetComponent<DailyMissionItem>();
            _onceMissionItems.push_back(row);
        }
        row->Init(record->Idx);
        row->OnGetReward.Set(this, &DailyMissionPopup::ReadyForRewardAnimation);
    }
    _repeatMissionItem->GetNode().SetActive(_repeatMissionItem->HasMission());
}

// Refills the pool from the children of SafeArea whose names contain RewardAnimObject, as
// BuildDailyMissionPopup creates them. Flights in use are left out: their landing callback puts
// them back, and adding them here would queue them twice.
void DailyMissionPopup::CollectFlights() {
    _rewardAnimQueue.clear();
    for (const Ref<Node>& child : GetNode().Find("SafeArea")->Children()) {
        if (child->Name().find("RewardAnimObject") == std::string::npos) continue;
        const Ref<RewardAnimation> flight = child->GetComponent<RewardAnimation>();
        if (!flight->InUse()) _rewardAnimQueue.push_back(flight);
    }
}

void DailyMissionPopup::OnActive() {
    BaseUI::OnActive();
    Refresh();
    SortMissionList();
    ResetTimer();
    DataStack_InGame::Current()->SetFullSizePopup(true);
}

void DailyMissionPopup::OnInactive() {
    BaseUI::OnInactive();
    _cancelToken.Cancel();
    EventDelegateManager::Instance()->DailyMissionCountChanged(nullptr);
    DataStack_InGame::Current()->SetFullSizePopup(false);
}

void DailyMissionPopup::OnNewDay() {
    ResetTimer();
    Refresh();
    SortMissionList();
}

void DailyMissionPopup::Refresh() {
    for (const auto& row : _onceMissionItems) row->SetMissionCount();
    if (_repeatMissionItem->HasMission()) _repeatMissionItem->SetMissionCount();
    SetProgressBarState();
}

void DailyMissionPopup::SetProgressBarState() {
    const DailyQuestDataItem& day = *Missions().DailyQuestDataItem;
    const int goal = GameDefine::daily_task_bonus_count;
    // Reaching the goal fills the bar to 1 without the division, so 7 of 5 does not overflow it; 3
    // of 5 gives 0.6.
    const bool isEarned = day.CompleteCount >= goal;
    const eStateList look = isEarned ? eStateList::Complete : eStateList::Normal;
    _progressGroup->ChangeState(look);
    _rewardButtonGroup->ChangeState(day.DidGetReward ? eStateList::Disable : look);
    _totalMissionProgress->SetMaskImageSize(
        isEarned ? 1 : static_cast<float>(day.CompleteCount) / static_cast<float>(goal));
    _totalMissionProgress->SetImageComplete(isEarned);
    _dailyMissionTitle->SetText(Localization::Format("popup_daily_quest_subtitle_one_time",
                                                     Missions().GetOnceQuestCompleteCount(),
                                                     Metadata::DailyQuest.GetOnceTypeCount()));
}

void DailyMissionPopup::SortMissionList() {
    std::ranges::sort(_onceMissionItems, {}, SortKeyOf);
    // Moving the rows to the end one after another leaves them among their siblings in the order
    // of the vector.
    for (const auto& row : _onceMissionItems) row->GetNode().SetAsLastSibling();
}

void DailyMissionPopup::GetReward() {
    const int itemIndex = GameDefine::daily_task_bonus_reward_item;
    const auto item = Metadata::IngameItem.GetInfo(itemIndex);
    if (!item) return Debug::LogError("Define의 daily_task_bonus_reward_item 값을 확인해 주세요.");
    if (!Missions().CanGetRootReward()) return CommonUIHelper::Instance()->OpenItemDescriptionPopup(itemIndex);

    InfoManager::Instance()->RewardList->AddRewardItem(itemIndex);
    PlayRewardSound(RewardType::Item);
    Missions().SetGetRootReward();
    ReadyForRewardAnimation(item->image, _rewardImage->GetNode(), RewardType::Item);
}

void DailyMissionPopup::ReadyForRewardAnimation(const std::string& spriteName, Ref<Node> start, RewardType rewardType) {
    // The states are redrawn at once, but sorting waits in PlayRewardAnimation until the flight
    // has set off, so the claimed row keeps its place until then.
    Refresh();
    PlayRewardAnimation(spriteName, std::move(start), rewardType).Forget();
}

// The name is taken by value because the coroutine can outlive the call: DailyMissionItem passes a
// temporary string, which would be gone after the first wait. With no free flight, or for a kind
// that does not fly, it goes straight on to sorting.
Task<> DailyMissionPopup::PlayRewardAnimation(std::string spriteName, Ref<Node> start, RewardType rewardType) {
    const bool canFly = FliesToTopBar(rewardType) || FliesToBoardButton(rewardType);
    if (canFly && !_rewardAnimQueue.empty()) co_await FlyReward(spriteName, start->Position(), rewardType);
    SortMissionList();
    EventDelegateManager::Instance()->DailyMissionCountChanged(nullptr);
}

Task<> DailyMissionPopup::FlyReward(std::string spriteName, Vec3 start, RewardType rewardType) {
    // The caller has to make sure that the queue is not empty. The flight is taken out before the
    // wait, so a second claim in the meantime gets another one.
    const Ref<RewardAnimation> flight = _rewardAnimQueue.front();
    _rewardAnimQueue.pop_front();
    flight->Using();

    const bool isTop = FliesToTopBar(rewardType);
    const Ref<Node> bar = isTop ? _uiTop->GetNode() : _uiBottom->GetNode();
    // Flights to the same bar are counted, since they may overlap: with two under way, the first
    // landing brings the count to 1 and the bar stays, and the second brings it to 0 and hides it.
    ++(isTop ? _flightsToTop : _flightsToBottom);
    bar->SetActive(true);
    co_await Delay(isTop ? kTopBarSeconds : kBottomBarSeconds);

    flight->Play(spriteName, flight->GetNode().SetPosition(start), LandingPoint(rewardType),
                 [this, flight, bar, isTop] {
                     _rewardAnimQueue.push_back(flight);
                     if (--(isTop ? _flightsToTop : _flightsToBottom) == 0) bar->SetActive(false);
                 });
}

Vec3 DailyMissionPopup::LandingPoint(RewardType rewardType) const {
    switch (rewardType) {
        case RewardType::Jewel: return _uiTop->GetJewelIconPosition();
        case RewardType::Gold: return _uiTop->GetGoldIconPosition();
        case RewardType::Energy: return _uiTop->GetEnergyIconPosition();
        // Cook boosts and items land on the board button; PlayRewardAnimation lets no other kind
        // get this far.
        default: return _uiBottom->GetInGameButtonPosition();
    }
}

void DailyMissionPopup::ResetTimer() {
    _tomorrow = MidnightCountdown::NextMidnight();
    // A fresh source takes the old one's place as the old loop is cancelled. Without it Timer
    // would start with a cancelled token, as it would after OnInactive too.
    std::exchange(_cancelToken, {}).Cancel();
    if (GetNode().ActiveInHierarchy()) Timer().Forget();
}

Task<> DailyMissionPopup::Timer() {
    // The loop keeps the token of the source it started with, so cancelling that source ends it
    // even after _cancelToken has been replaced.
    const CancellationToken token = _cancelToken.Token();
    while (true) co_await Delay(MidnightCountdown::Show(*_timerText, _tomorrow), token);
}

void DailyMissionPopup::OnOnceDailyMissionScrollValueChanged(Vec2 position) {
    _topBlur->SetActive(position.y < kListTop);
}

}  // namespace game
