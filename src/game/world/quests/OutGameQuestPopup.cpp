/*
 * Shows the current housing quest and carries out its purchase. OnActive takes over the camera and
 * the top bar and lays out the quest, and OnInactive gives both back. CompleteQuest grants the
 * rewards, takes the gold, advances the quest and saves without waiting in between, then
 * HandOverToWorld waits for the animations and moves the view to the restored spot. The icons
 * recorded by ShowRewards are the starting points for the grant methods, so the layout must
 * precede a purchase.
 */
#include "game/world/quests/OutGameQuestPopup.h"

#include "engine/text/Localization.h"
#include "engine/ui/Ui.h"
#include "game/core/EventDelegateManager.h"
#include "game/core/assets/SpriteManager.h"
#include "game/data/Metadata.h"
#include "game/player/InfoManager.h"
#include "game/ui/CommonUIHelper.h"
#include "game/ui/DataStack_InGame.h"
#include "game/ui/UIManager.h"
#include "game/ui/hud/UI_TopManage.h"
#include "game/ui/rewards/BottomPart.h"
#include "game/ui/rewards/RewardAnimation.h"
#include "game/ui/rewards/SimpleRewardItemIcon.h"
#include "game/ui/rewards/TopPart.h"
#include "game/ui/states/UI_State_Group.h"
#include "game/world/areas/AreaManager.h"
#include "game/world/quests/HousingQuestButtonManage.h"
#include "game/world/quests/HousingTutorial.h"
#include "game/world/quests/RewardRow.h"

namespace game {
namespace {

constexpr Vec2 kFlyingStarSize{150, 150};
// The star gauge takes this long to slide to its new share, which is well within the flight time
// below.
constexpr double kGaugeSeconds = 1;
/// Lets the rewards land before the popup leaves, and the popup leave before the camera does.
constexpr double kRewardFlightSeconds = 2;
constexpr double kLeaveSeconds = 0.4;

struct ItemReward {
    int id, count;
};

std::vector<ItemReward> ItemRewards(const OutGameQuestInfo::Info& quest) {
    std::vector<ItemReward> items;
    // Ids and counts are parallel lists, and the shorter one sets the limit. Ids {5, 0, 9} with
    // counts {2, 1} yield only item 5 twice: the 0 is skipped as an empty place, and 9 has no
    // count.
    for (size_t i = 0; i < std::min(quest.reward_item_id.size(), quest.reward_item_count.size()); ++i) {
        const ItemReward item{quest.reward_item_id.at(i), quest.reward_item_count.at(i)};
        if (item.id > 0 && item.count > 0) items.push_back(item);
    }
    return items;
}

/// Empty once all star waves are paid.
Ptr<const OutGameQuestWaveInfo::Info> CurrentWave() {
    const int index = InfoManager::Instance()->OutGameQuest->CurrentWaveIndex();
    // An index past the last wave is a normal state, so it is caught before the lookup.
    if (index > Metadata::OutGameQuestWave.GetLastIndex()) return nullptr;
    return Metadata::OutGameQuestWave.GetInfo(index);
}

float StarShare(const OutGameQuestWaveInfo::Info& wave) {
    const int stars = InfoManager::Instance()->OutGameQuest->StarRewardCount();
    // The maximum keeps a need_count of 0 from dividing by zero. With 3 stars of 10 the share is
    // 0.3; it is not capped, so 12 of 10 gives 1.2.
    return static_cast<float>(stars) / static_cast<float>(std::max(wave.need_count, 1));
}

std::string StarCount(const OutGameQuestWaveInfo::Info& wave) {
    return fmt::format("{}/{}", InfoManager::Instance()->OutGameQuest->StarRewardCount(), wave.need_count);
}

bool CanAfford(Ptr<const OutGameQuestInfo::Info> quest) {
    // No quest counts as not affordable. Close and CheckTutorial rely on this when they go on to
    // read the quest's key.
    return quest && InfoManager::Instance()->UserData->PossibleUseGold(quest->need_count);
}

}  // namespace

void OutGameQuestPopup::Awake() {
    BaseUI::Awake();
    _completeButton->onClick.Add(this, [this] { CompleteQuest().Forget(); });
    _closeButton->onClick.Add(this, &OutGameQuestPopup::Close);
    _bgButton->onClick.Add(this, &OutGameQuestPopup::Close);
    _starBoxButton->onClick.Add(this, &OutGameQuestPopup::OnClickStarBoxButton);
    // The layout is kept from one opening to the next, and its texts with it.
    Localization::Changed().Add(this, [this] { _outgameQuestInfo = nullptr; });
}

void OutGameQuestPopup::OnActive() {
    BaseUI::OnActive();
    _dataStack = DataStack_InGame::Current();
    _dataStack->BlockCameraMove = true;
    _starRewardPanel->SetActive(false);
    _uiTop->Reset();
    _uiBottom->Reset();
    _uiTop->GetNode().SetActive(true);
    Setup();
    // The popup brings its own top part, so the regular one is hidden until OnInactive shows it
    // again.
    _dataStack->TopManage->GetNode().SetActive(false);
    _starRewardAnim->Cancel();
    UIManager::Instance()->DisableRegularHand();
    _completeButton->SetInteractable(true);
    // Setup leaves the pointer null when no quest remains, and the popup then closes at once.
    // _dataStack is already set by now, so OnInactive can release the camera and the top bar.
    if (!_outgameQuestInfo) SetActive(false);
}

void OutGameQuestPopup::OnInactive() {
    BaseUI::OnInactive();
    // The stack is first fetched in OnActive, so it is still empty if the popup is deactivated
    // before it has ever opened.
    if (_dataStack) {
        _dataStack->BlockCameraMove = false;
        _dataStack->TopManage->GetNode().SetActive(true);
    }
    _uiTop->GetNode().SetActive(false);
    _uiBottom->GetNode().SetActive(false);
}

void OutGameQuestPopup::Setup() {
    // Takes the new quest and keeps the previous one for the comparison below. After a language
    // change the previous one is null, which forces a full layout.
    const auto shown = std::exchange(_outgameQuestInfo, InfoManager::Instance()->OutGameQuest->GetCurrentQuest());
    if (!_outgameQuestInfo) return;
    // Runs even for an unchanged quest, because the gold may have changed since the last opening.
    Refresh();
    if (shown == _outgameQuestInfo) return;

    const OutGameQuestInfo::Info& quest = *_outgameQuestInfo;
    _title->SetText(Localization::Get(quest.name_key));
    _subTitle->SetText(
        fmt::format("{}/{}", quest.order, Metadata::OutGameQuest.GetQuestCountByCategory(quest.category)));
    _questThumbs->SetSprite(SpriteManager::Instance()->GetSprite(quest.sprite_key));
    _cost->SetNumber(quest.need_count);
    _footer->SetText(Localization::Get(quest.footer));
    ShowRewards();
    SetWavePanel();
}

void OutGameQuestPopup::ShowRewards() {
    const OutGameQuestInfo::Info& quest = *_outgameQuestInfo;
    RewardRow row(_rewards);
    // GrantItems can leave an empty entry behind through operator[], so the map has to be cleared
    // for the contains check below to be reliable.
    _rewardStartPos.clear();
    _rewardStartPos[RewardType::Star] = row.Add(RewardType::Star, quest.reward_star);
    _rewardStartPos[RewardType::EXP] = row.Add(RewardType::EXP, quest.reward_exp);
    _rewardStartPos[RewardType::Energy] = row.Add(RewardType::Energy, quest.reward_energy);
    for (const ItemReward& item : ItemRewards(quest)) {
        // The first item takes the Item slot and the second None. For a third, emplace keeps the
        // second's entry, but its icon is still added to the row, as the argument is evaluated
        // first. It is shown and granted without flying.
        const RewardType slot = _rewardStartPos.contains(RewardType::Item) ? RewardType::None : RewardType::Item;
        _rewardStartPos.emplace(slot, row.Add(RewardType::Item, item.count, item.id));
    }
}

void OutGameQuestPopup::Refresh() {
    _completeState->ChangeState(CanAfford(_outgameQuestInfo) ? eStateList::Normal : eStateList::Disable);
}

void OutGameQuestPopup::SetWavePanel() {
    const auto wave = CurrentWave();
    // Once the last wave is paid there is nothing left to fill, and the whole panel disappears.
    _starBoxPanel->SetActive(static_cast<bool>(wave));
    if (!wave) return;
    _gauge->SetValue(StarShare(*wave));
    _starBoxProgressCount->SetText(StarCount(*wave));
    RewardRow(_starBoxRewards).AddWave(*wave);
}

Task<> OutGameQuestPopup::CompleteQuest() {
    if (!CanAfford(_outgameQuestInfo)) co_return UIManager::Instance()->OpenNotEnoughGoldPopup();
    // Blocks a second click, which could otherwise pay again during the animations. OnActive
    // enables the button for the next opening.
    _completeButton->SetInteractable(false);
    // The three grants read _outgameQuestInfo, which keeps pointing at the quest being paid until
    // the next Setup.
    GrantStars();
    GrantExpAndEnergy();
    GrantItems();

    const Ptr<InfoManager> player = InfoManager::Instance();
    player->UserData->SubGold(_outgameQuestInfo->need_count);
    // Read before the quest is completed, since the world has to focus on the spot just paid for
    // and not on the next one.
    const int questIndex = player->OutGameQuest->GetCurrentQuestIndex();
    player->OutGameQuest->CompleteOutGameQuest();
    CompleteTutorial();
    // Comes after all changes to gold, rewards, quest and tutorial, and before the first wait, so
    // the save holds the purchase as a whole.
    player->SaveAllData(false);
    co_await HandOverToWorld(questIndex);
}

void OutGameQuestPopup::GrantStars() {
    if (const int stars = _outgameQuestInfo->reward_star; stars > 0) {
        // The stars are added first because the gauge and the count below read the new total.
        InfoManager::Instance()->OutGameQuest->AddStarReward(stars);
        const Rect target = _starIcon->WorldRect();
        // ShowRewards adds the star before the other rewards, so its icon is expected at the front
        // of the row.
        _starRewardAnim->Play(RewardType::Star, _rewards.at(0)->GetNode().Position(), Vec3(target.Center(), 0));
        _starRewardAnim->PlaySizeTween(kFlyingStarSize, target.Size());
    }
    if (const auto wave = CurrentWave()) {
        // The gauge slides to the new share while the count changes at once.
        TweenSlider(*_gauge, StarShare(*wave), kGaugeSeconds);
        _starBoxProgressCount->SetText(StarCount(*wave));
    }
}

void OutGameQuestPopup::GrantExpAndEnergy() {
    const Shared<UserData> user = InfoManager::Instance()->UserData;
    if (const auto icon = _rewardStartPos[RewardType::EXP]) {
        // The animation receives the level from before the gain, so it has to start ahead of
        // AddExp.
        _uiTop->PlayExpRewardAnim(icon->GetNode().Position(), user->GetLevel()).Forget();
    }
    if (_outgameQuestInfo->reward_exp > 0) user->AddExp(_outgameQuestInfo->reward_exp);
    if (const auto icon = _rewardStartPos[RewardType::Energy])
        _uiTop->PlayEnergyRewardAnim(icon->GetNode().Position()).Forget();
    if (_outgameQuestInfo->reward_energy > 0) user->AddEnergy(_outgameQuestInfo->reward_energy);
}

void OutGameQuestPopup::GrantItems() {
    const std::vector<ItemReward> items = ItemRewards(*_outgameQuestInfo);
    if (items.empty()) return;

    std::vector<Vec3> starts;
    std::vector<int> flown, granted;
    // Same slot order as in ShowRewards, so the number of starts collected so far is also the
    // index of the matching item. A missing slot ends the search.
    for (const RewardType slot : {RewardType::Item, RewardType::None}) {
        const auto icon = _rewardStartPos[slot];
        if (!icon) break;
        flown.push_back(items.at(starts.size()).id);
        starts.push_back(icon->GetNode().Position());
    }
    _uiBottom->PlayAnims(starts, flown).Forget();
    // The reward list takes one entry per piece: item 5 twice and item 9 once become {5, 5, 9},
    // while only {5, 9} fly.
    for (const ItemReward& item : items) granted.insert(granted.end(), static_cast<size_t>(item.count), item.id);
    InfoManager::Instance()->RewardList->AddRewardItems(granted);
}

Task<> OutGameQuestPopup::HandOverToWorld(int questIndex) {
    // Touches stay blocked through both waits, 2.4 seconds in all, so nothing can be pressed while
    // the popup leaves. Each path out of this method has to lift the block again.
    CommonUIHelper::Instance()->BlockFullTouch(true);
    co_await Delay(kRewardFlightSeconds);
    AreaManager::Instance()->LockOtherAction();
    if (_dataStack->IsIngame) _dataStack->ChangeGameView(false);
    // Hides the popup directly and not through Close, which would also ask for the attendance
    // reward.
    SetActive(false);
    co_await Delay(kLeaveSeconds);
    CommonUIHelper::Instance()->BlockFullTouch(false);
    EventDelegateManager::Instance()->RefreshCurrency();
    AreaManager::Instance()->FocusQuestAndPlay(questIndex);
    // The current quest has moved on, so the buttons need the next one's title, price and
    // handlers, or have to vanish after the last.
    _dataStack->HousingQuestButtonManage->Refresh();
}

void OutGameQuestPopup::OnClickStarBoxButton() {
    _starRewardPanel->SetActive(!_starRewardPanel->ActiveSelf());
}

// Serves both the close button and the background. Closing is refused while an affordable quest
// still has its popup step due.
void OutGameQuestPopup::Close() {
    // The tutorial cannot go on without this quest, and its dim comes up only after the opening animation.
    if (CanAfford(_outgameQuestInfo) && HousingTutorial::DuePopupStep(_outgameQuestInfo->key)) return;
    SetActive(false);
    CheckAndDoOtherAction();
    const Ref<CommonUIHelper> popups = CommonUIHelper::Instance();
    if (popups->IsTutorialActive()) popups->DisableTutorialPopup();
}

void OutGameQuestPopup::CheckAndDoOtherAction() {
    AreaManager::Instance()->ShowAttendanceReward();
}

void OutGameQuestPopup::CheckTutorial() {
    if (!CanAfford(_outgameQuestInfo)) return;
    if (const auto step = HousingTutorial::DuePopupStep(_outgameQuestInfo->key))
        CommonUIHelper::Instance()->OnCreateTutorialPopup(*step);
}

void OutGameQuestPopup::CompleteTutorial() {
    // The step is looked up through the key of the quest just paid, as the current quest has
    // already advanced when CompleteQuest calls this.
    if (const auto step = HousingTutorial::DuePopupStep(_outgameQuestInfo->key))
        CommonUIHelper::Instance()->OnCheckTutorialUserAction(*step);
}

Vec3 OutGameQuestPopup::GetConfirmButtonPos() const {
    return _completeButton->GetNode().WorldCenter();
}

Vec3 OutGameQuestPopup::GetConfirmButtonSize() const {
    return {_completeButton->GetNode().WorldRect().Size(), 0};
}

}  // namespace game
