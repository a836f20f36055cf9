/*
 * Runs the level pass window: a set-up, a redraw and the claims. The set-up lets the groups fill
 * their cells, which register here by level, then measures the groups once they are laid out and
 * hides the window. A redraw reads the player's state, puts it on the registered cells and wires
 * their buttons, so it needs the set-up first. A claim locks the buttons, pays, and sends icons to
 * the bars; the last landing redraws and unlocks. The two tracks share the flights, the counters
 * and the lock, so only one claim can run at a time.
 */
#include "game/shop/level_pass/UI_UserLevelUpRewardPopup.h"

#include <algorithm>

#include "engine/animation/Animator.h"
#include "engine/text/Localization.h"
#include "engine/ui/Ui.h"
#include "game/core/EventDelegateManager.h"
#include "game/core/SoundManager.h"
#include "game/core/assets/AddressableManager.h"
#include "game/data/GameDefine.h"
#include "game/data/Metadata.h"
#include "game/orders/tutorial/TutorialItems.h"
#include "game/player/InfoManager.h"
#include "game/player/RewardSound.h"
#include "game/shop/level_pass/LevelUpRewardGroupItem.h"
#include "game/shop/level_pass/LevelUpRewardItem.h"
#include "game/shop/review/ReviewPopup.h"
#include "game/ui/CommonUIHelper.h"
#include "game/ui/DataStack_InGame.h"
#include "game/ui/OpenPopupMark.h"
#include "game/ui/gauges/ProgressBar.h"
#include "game/ui/hud/PlayerReadout.h"
#include "game/ui/rewards/BottomPart.h"
#include "game/ui/rewards/RewardAnimation.h"
#include "game/ui/rewards/TopPart.h"
#include "game/ui/states/UI_State_Group.h"
#include "game/ui/states/UI_State_Sprite.h"

namespace game {
namespace {

using TutorialItems::kFirstRewardLevel;

/// The list stays at its top until the claims have passed this level.
constexpr int kLastUnscrolledLevel = 4;
constexpr int kLayoutFrames = 3;
// Icons take off when the slide is over and the stay counts from then, so the timed switch-off of
// a bar comes 1.5 seconds after its claim began.
constexpr double kBarSlideSeconds = 0.25, kBarStaySeconds = 1.25;
// The float divisor matters: this is about 0.59, while 150 / 255 in integers would be 0.
constexpr float kBoughtButtonAlpha = 150 / 255.0f;
constexpr Color kBoughtTextColor = Color::Hex(0xC8EE52);

UserData& User() {
    return *InfoManager::Instance()->UserData;
}

int OrderWave() {
    return InfoManager::Instance()->Quest->GetCurrentQuestWaveIndex();
}

// The level must match exactly, so a player who has gone past kFirstRewardLevel is not held to a
// step left undone.
bool IsTutorialStepDue(TutorialType previous, TutorialType step) {
    return !User().IsLevelUpTutorialAllDone() && User().IsTutorialDue(previous, step) &&
           User().GetLevel() == kFirstRewardLevel;
}

/// Each item that exists, as often as it is given.
std::vector<int> ListItems(const OrderedMap<int, int>& rewards) {
    std::vector<int> items;
    for (const auto& [item, count] : rewards) {
        // A map of item 7 twice and item 9 once becomes 7, 7, 9. The check on the count also keeps
        // a negative one from turning into a huge unsigned length in insert.
        if (count > 0 && Metadata::IngameItem.GetInfo(item)) items.insert(items.end(), count, item);
    }
    return items;
}

// The node is switched on before the state is played, since an inactive animator is skipped. For
// the same reason, hiding a bar that is already off does nothing.
void SlideBar(Animator& bar, bool isShown, const char* showState, const char* hideState) {
    if (isShown) bar.GetNode().SetActive(true);
    if (bar.IsActiveAndEnabled()) bar.Play(isShown ? showState : hideState);
}

}  // namespace

void UI_UserLevelUpRewardPopup::Awake() {
    _levelUpConfetti->SetActive(false);
    _levelUpEffect->SetActive(false);
    // A level-up only sets a flag here. The effects wait for the next OnEnable, and OnDisable
    // clears the flag so that they accompany one opening.
    EventDelegateManager::Instance()->OnLevelUp.Add(this, &UI_UserLevelUpRewardPopup::ActiveLevelUpEffects);
}

void UI_UserLevelUpRewardPopup::OnEnable() {
    SetCoveringWorld(true);
    if (!_shouldShowLevelUpEffect) return;
    _levelUpConfetti->SetActive(true);
    _levelUpEffect->SetActive(true);
    SoundManager::Instance()->PlayOneShot("reward_furniture");
}

// The node can go off while a claim is still under way, so this ends its delays and flights and
// switches the bars off. The buttons are unlocked here because a cancelled claim may never reach
// EndClaim, and the next opening would otherwise start locked.
void UI_UserLevelUpRewardPopup::OnDisable() {
    _shouldShowLevelUpEffect = false;
    _topToken.Cancel();
    _bottomToken.Cancel();
    for (const auto& flight : _rewardAnims) flight->Cancel();
    for (const Ref<Node>& node : {_levelUpConfetti, _levelUpEffect}) node->SetActive(false);
    for (const Ref<Animator>& bar : {_top, _bottom}) bar->GetNode().SetActive(false);
    SetButtonActive(true);
    SetCoveringWorld(false);
}

void UI_UserLevelUpRewardPopup::SetCoveringWorld(bool isCovering) {
    GetComponent<OpenPopupMark>()->SetOpen(isCovering);
    // The node may be switched on or off before Init has fetched the data; then only the popup
    // mark is set.
    if (!m_pData) return;
    m_pData->BlockCameraMove = isCovering;
    if (m_pData->Canvas_CommonUI) m_pData->Canvas_CommonUI->GetComponent<Canvas>()->SetEnabled(!isCovering);
}

void UI_UserLevelUpRewardPopup::Init() {
    m_pData = DataStack_InGame::Current();
    m_pText_Title->SetText(Localization::Get("popup_levelpass_title"));
    m_pNormalRewardText->SetText(Localization::Get("popup_levelpass_free_reward"));
    m_pSpecialRewardText->SetText(Localization::Get("popup_levelpass_paid_reward"));
    m_pUnlockButtonText->SetText(Localization::Get("popup_levelpass_button_unlock"));
    m_pUnlockButton->onClick.Set(this, &UI_UserLevelUpRewardPopup::OnButton_Unlock);
    SetButtonActive(true);
    m_pProgressBar->Init();
    InitRewardGroups();
    // The node has to be active for the layout to run. Switching it on can also run OnEnable,
    // which uses m_pData, so that is fetched above.
    GetNode().SetActive(true);
    WaitForEOF().Forget();
}

void UI_UserLevelUpRewardPopup::InitRewardGroups() {
    _groupObjects.clear();
    for (const auto& [id, row] : Metadata::UserLevelPassGroup.GetInfos()) {
        // Views and table rows are paired by position and the shorter list decides: three views
        // and five rows show the first three rows.
        if (_groupObjects.size() == _rewardGroups.size()) break;
        const Ref<LevelUpRewardGroupItem> group = _rewardGroups[_groupObjects.size()];
        group->Init(*this, &row);
        // The group's own Init leaves its mark on. It goes off here so that
        // CheckCurrentTicketPosition can mark a single group.
        group->SetSpecialTicketMark(false);
        if (group == _rewardGroups.back()) group->SetLastGaugeFalse();
        _groupObjects.push_back(group);
    }
}

void UI_UserLevelUpRewardPopup::AddItemObject(bool IsFree, int nLevel, LevelUpRewardItem& pItem) {
    (IsFree ? _freeItemsByLevel : _premiumItemsByLevel)[nLevel] = pItem;
}

// Heights are only known after the layout has run, so the ticket table is built a few frames late.
// Until then it is empty and CheckCurrentTicketPosition returns at once.
Task<> UI_UserLevelUpRewardPopup::WaitForEOF() {
    for (int frame = 0; frame < kLayoutFrames; ++frame) co_await EndOfFrame();
    m_pTicketYPosition.clear();
    float distance = 0;
    for (const auto& group : _groupObjects) {
        const bool isOuter = group == _groupObjects.front() || group == _groupObjects.back();
        // The outer groups count by half their height. Heights of 400, 600, 600 and 400 give the
        // limits 200, 800, 1400 and 1600, so at a scroll distance of 500 the second group carries
        // the ticket.
        distance += group->GetNode().Size().y / (isOuter ? 2.0f : 1.0f);
        m_pTicketYPosition.emplace_back(distance, group);
    }
    GetNode().SetActive(false);
}

// The order matters. Scrolling comes before the ticket check and the highlight, which both read
// positions. The unlock button is redrawn separately because the ticket check returns early when
// the group is unchanged, and a purchase would then not show. CheckTutorial comes last since it
// may lock the scrolling that the first line allows.
void UI_UserLevelUpRewardPopup::Init(bool IsFocusChange) {
    m_pScroll->vertical = true;
    ShowLevel();
    ShowCells(true);
    ShowCells(false);
    if (IsFocusChange) SetContentInitPosition();
    CheckCurrentTicketPosition(m_pScroll->NormalizedPosition());
    ShowUnlockButton();
    ShowRewardHighlight();
    WaitForFrame().Forget();
    CheckTutorial();
}

// The frame's wait lets the layout place the redrawn cells once more before the controllers are
// switched off for good.
Task<> UI_UserLevelUpRewardPopup::WaitForFrame() {
    co_await EndOfFrame();
    for (const auto& layout : m_pContent->GetComponents<LayoutController>()) layout->SetEnabled(false);
    for (const auto& group : _groupObjects) group->LayoutOpti();
}

void UI_UserLevelUpRewardPopup::ShowLevel() {
    const int level = User().GetLevel(), exp = User().GetUserEXP();
    // The row is read without a check, so the player's level must have one in the table, the top
    // level included.
    const int needed = Metadata::UserLevel.GetInfo(level)->need_exp;
    m_pLevel_Text->SetNumber(level);
    m_pLevelGaugeText->SetText(PlayerReadout::IsAtTopLevel() ? Localization::Get("popup_levelpass_top_level")
                                                             : fmt::format("{}/{}", exp, needed));
    m_pProgressBar->SetMaskImageSize(PlayerReadout::ExpFill());
    m_pGaugeBg->ChangeState(level < kFirstRewardLevel ? eStateList::Disable : eStateList::Normal);
    for (const auto& group : _groupObjects) group->RefreshGauges();
}

void UI_UserLevelUpRewardPopup::ShowCells(bool isFree) {
    for (const auto& [level, cell] : isFree ? _freeItemsByLevel : _premiumItemsByLevel) {
        const LevelRewardItemBoxType state = User().GetLevelRewardItemBoxType_byLevel(isFree, level);
        // The state is cast by number, so the values of LevelRewardItemBoxType have to line up
        // with the states set up in each cell's UI_State_Group.
        cell->GetComponent<UI_State_Group>()->ChangeState(static_cast<eStateList>(state));
        if (state == LevelRewardItemBoxType::CurrentOrder) cell->SetButton(true, !isFree, level);
        if (state == LevelRewardItemBoxType::Special_Unlock_Button) cell->SetButton(false, true, level);
    }
}

void UI_UserLevelUpRewardPopup::SetContentInitPosition() {
    // The track that lags behind decides, so its next claim is not scrolled past. With 50 levels
    // and a minimum of 14, passed is 10 and the position 0.8, where 1 is the top. A minimum below
    // 4 gives more than 1 and is clamped.
    const int lastFree = User().GetLastUserGetRewardLevel(), nextPremium = User().GetMostLowSpecialGetRewardLevel();
    const auto passed = static_cast<float>(std::min(lastFree, nextPremium) - kLastUnscrolledLevel);
    const auto levels = static_cast<float>(Metadata::UserLevel.GetUserLevelInfoCount());
    m_pScroll->SetVerticalNormalizedPosition(std::clamp(1 - passed / levels, 0.0f, 1.0f));
}

// The flag flips on each call, so the check runs on every second scroll event, beginning with the
// second.
void UI_UserLevelUpRewardPopup::OnScrollValueChanged(Vec2 scrollValue) {
    if (IsCheckTicketPosition) CheckCurrentTicketPosition(scrollValue);
    IsCheckTicketPosition = !IsCheckTicketPosition;
}

void UI_UserLevelUpRewardPopup::CheckCurrentTicketPosition(Vec2 scroll) {
    if (m_pTicketYPosition.empty()) return;
    const float scrolled = m_pContent->AnchoredPosition().y;
    const auto ahead = std::ranges::find_if(m_pTicketYPosition, [&](const auto& end) { return end.first > scrolled; });
    const bool isAtEnd = scroll.y <= 0;
    // Past the last group's middle, but not yet at the bottom: the ticket stays with the group it is on.
    if (!isAtEnd && ahead == m_pTicketYPosition.end()) return;
    // The bottom is handled apart because the scroll distance there need not reach the last
    // group's limit. Testing isAtEnd first also keeps the end iterator from being dereferenced.
    const Ref<LevelUpRewardGroupItem> group = isAtEnd ? m_pTicketYPosition.back().second : ahead->second;
    if (group == m_pTicketMarkTrueObject) return;

    if (m_pTicketMarkTrueObject) m_pTicketMarkTrueObject->SetSpecialTicketMark(false);
    m_pTicketMarkTrueObject = group;
    group->SetSpecialTicketMark(true);
    m_pSpecialLevelText->SetText(
        Localization::Format("popup_levelpass_level_range", group->GetStartLevel(), group->GetEndLevel()));
    // OnButton_Unlock sells this group, so the id has to change together with the mark and the
    // level range.
    m_nCurrentGroupID = group->GetGroupID();
    ShowUnlockButton();
}

void UI_UserLevelUpRewardPopup::ShowUnlockButton() {
    const bool isBought = User().IsUserBuyLevelPassGroup_byGroupID(m_nCurrentGroupID);
    m_pUnlockButton->GetComponent<UI_State_Sprite>()->ChangeState(isBought ? eStateList::Disable : eStateList::Normal);
    Image& face = *m_pUnlockButton->GetComponent<Image>();
    face.SetColor(face.GetColor().WithAlpha(isBought ? kBoughtButtonAlpha : 1));
    m_pUnlockButtonText->SetText(
        Localization::Get(isBought ? "popup_levelpass_button_unlock_complete" : "popup_levelpass_button_unlock"));
    m_pUnlockButtonText->SetColor(isBought ? kBoughtTextColor : Color::White());
}

bool UI_UserLevelUpRewardPopup::IsHighlightDue() {
    const int level = User().GetLevel();
    // The player's own level must be the very next free claim. At level 3 with level 2 claimed the
    // hand appears; with only level 1 claimed it does not, as level 2 is due first.
    return std::ranges::count(GameDefine::level_up_reward_highlight_level, level) > 0 &&
           level == User().GetLastUserGetRewardLevel() + 1;
}

void UI_UserLevelUpRewardPopup::ShowRewardHighlight() {
    const bool isDue = IsHighlightDue();
    _rewardHighlightHand->SetActive(isDue);
    if (!isDue) return;
    _rewardHighlightHand->SetAsLastSibling();
    _rewardHighlightHand->SetPosition(GetLevelClaimButtonPos(User().GetLevel()));
}

Vec3 UI_UserLevelUpRewardPopup::GetLevelClaimButtonPos(int level) const {
    // The level needs a registered free cell, as at() throws for one that is missing.
    return _freeItemsByLevel.at(level)->GetClaimButtonPosition();
}

Vec3 UI_UserLevelUpRewardPopup::GetCloseButtonPos() const {
    return m_pButton_Close->GetNode().WorldCenter();
}

// Both claims call this after their lock check and before they pay, so a second tap finds the lock
// closed and cannot pay twice.
void UI_UserLevelUpRewardPopup::BeginClaim() {
    SetButtonActive(false);
    _completedRewardAnimCount = _totalRewardAnimCount = 0;
    // The last claim, of either track, may still be waiting to switch a bar off.
    std::exchange(_topToken, {}).Cancel();
    // The exchange leaves a fresh source in the member before the old one is cancelled, so the
    // token taken for the new claim starts uncancelled.
    std::exchange(_bottomToken, {}).Cancel();
}

void UI_UserLevelUpRewardPopup::ClaimFreeRewards(int level, const StartPoints& startPos) {
    if (!m_IsButtonActive) return;
    const OrderedMap<int, int> rewards = Metadata::UserLevel.GetFreeRewardsByLevel(level);
    const std::vector<int> items = ListItems(rewards);
    BeginClaim();
    InfoManager::Instance()->RewardList->AddRewardItems(items);
    User().SetLastUserGetRewardLevel(level);
    EventDelegateManager::Instance()->LevelUpRewardClaimed();
    PlayRewardSound(RewardType::Item);
    // With no icon in the air no landing would unlock the popup, so the claim ends here.
    if (items.empty()) return EndFreeClaim();
    PlayFreeRewardAnims(rewards, startPos).Forget();
}

// Both arguments are taken by value because the coroutine goes on after its caller's locals are
// gone.
Task<> UI_UserLevelUpRewardPopup::PlayFreeRewardAnims(OrderedMap<int, int> rewards, StartPoints startPos) {
    const CancellationToken token = _bottomToken.Token();
    SetUIBottomShow(true);
    co_await Delay(kBarSlideSeconds, token);
    const size_t flights = std::min(_rewardAnims.size(), startPos.size());
    for (size_t i = 0; const auto& [item, count] : rewards) {
        // One icon flies per kind of item whatever its count, and at most as many as there are
        // flights and start points. What is left out here has been paid all the same.
        if (i == flights || !Metadata::IngameItem.GetInfo(item)) continue;
        _rewardAnims[i]->Play(item, startPos[i]->Position(), _ingameIcon->WorldCenter(),
                              [this] { OnFreeAnimationDone(); });
        // The loop never suspends, so the total is complete before a landing in a later frame
        // compares with it.
        ++_totalRewardAnimCount;
        ++i;
    }
    co_await Delay(kBarStaySeconds, token);
    _bottom->GetNode().SetActive(false);
}

void UI_UserLevelUpRewardPopup::OnFreeAnimationDone() {
    if (++_completedRewardAnimCount == _totalRewardAnimCount) EndFreeClaim();
}

void UI_UserLevelUpRewardPopup::EndFreeClaim() {
    // Reported before EndClaim, because the redraw in there runs CheckTutorial, which looks at the
    // same step.
    if (IsTutorialStepDue(TutorialType::LevelUp1, TutorialType::LevelUp2))
        CommonUIHelper::Instance()->OnCheckTutorialUserAction(TutorialType::LevelUp2);
    EndClaim();
}

void UI_UserLevelUpRewardPopup::ClaimPremiumRewards(int level, const StartPoints& startPos) {
    if (!m_IsButtonActive) return;
    const UserLevelInfo::Info& row = *Metadata::UserLevel.GetInfo(level);
    const std::vector<int> items = ListItems(Metadata::UserLevel.GetPremiumRewardsByLevel(level));
    BeginClaim();
    // The bar shows the old amounts until the icons land.
    _top->GetComponent<TopPart>()->SetCurrenyText();
    InfoManager::Instance()->RewardList->AddRewardItems(items);
    User().AddJewel(row.levelpass_reward_jewel);
    PlayRewardSound(RewardType::Jewel);
    User().AddEnergy(row.levelpass_reward_energy);
    PlayRewardSound(RewardType::Energy);
    User().SetUserGetLevelPassReward(level);
    // The claim is saved before the animation starts, so closing the game during the flights does
    // not lose it.
    User().SaveData();
    // Only the first item gets a flight, matching the single item slot of a premium cell. The list
    // above has already paid all of them.
    PlayPremiumRewardsAnim(items.empty() ? std::nullopt : std::optional(items.front()), startPos).Forget();
}

Task<> UI_UserLevelUpRewardPopup::PlayPremiumRewardsAnim(std::optional<int> itemIdx, StartPoints startPos) {
    const CancellationToken token = _topToken.Token();
    SetUITopShow(true);
    SetUIBottomShow(true);
    // Jewel and energy make two landings and an item makes three. The total has to equal the
    // flights started below, or EndClaim would come early or not at all.
    _totalRewardAnimCount = itemIdx ? 3 : 2;
    co_await Delay(kBarSlideSeconds, token);
    const Action onLanded = [this] { OnSpecialAnimationDone(); };
    _rewardAnims.at(0)->Play(RewardType::Jewel, *startPos.at(0), _jewelPos->WorldCenter(), onLanded);
    _rewardAnims.at(1)->Play(RewardType::Energy, *startPos.at(1), _energyPos->WorldCenter(), onLanded);
    if (itemIdx) _rewardAnims.at(2)->Play(*itemIdx, startPos.at(2)->Position(), _ingameIcon->WorldCenter(), onLanded);
    co_await Delay(kBarStaySeconds, token);
    _top->GetNode().SetActive(false);
}

void UI_UserLevelUpRewardPopup::OnSpecialAnimationDone() {
    if (++_completedRewardAnimCount == _totalRewardAnimCount) EndClaim();
    // The bar text is refreshed at every landing, not just the last, and after EndClaim, which
    // only plays the hide state and leaves the bar in view.
    _top->GetComponent<TopPart>()->SetCurrenyText();
    EventDelegateManager::Instance()->RefreshCurrency();
}

// Unlocks before the redraw, and redraws with false so that the list stays where the player left
// it.
void UI_UserLevelUpRewardPopup::EndClaim() {
    SetButtonActive(true);
    Init(false);
    SetUITopShow(false);
    SetUIBottomShow(false);
}

void UI_UserLevelUpRewardPopup::SetButtonActive(bool isActive) {
    m_IsButtonActive = isActive;
    // Removing first keeps repeated calls with true from stacking up close handlers, since both
    // Init and EndClaim make them.
    m_pButton_Close->onClick.RemoveAll();
    if (isActive) m_pButton_Close->onClick.Add(this, &UI_UserLevelUpRewardPopup::OnButton_Close);
}

void UI_UserLevelUpRewardPopup::SetUITopShow(bool isShown) {
    SlideBar(*_top, isShown, TopPart::kShowState, TopPart::kHideState);
}

void UI_UserLevelUpRewardPopup::SetUIBottomShow(bool isShown) {
    SlideBar(*_bottom, isShown, BottomPart::kShowState, BottomPart::kHideState);
}

// Static, so that a cell can offer the group of its own level, which need not be the group that
// carries the ticket.
void UI_UserLevelUpRewardPopup::OfferGroup(int groupId) {
    if (User().IsUserBuyLevelPassGroup_byGroupID(groupId)) return;
    const auto popups = CommonUIHelper::Instance();
    if (OrderWave() < GameDefine::open_questwave_shop)
        popups->OnCreateToastMessage("toast_message_levelpass_purchase_not_available", GameDefine::open_questwave_shop);
    else
        popups->OnCreateLevelUpRewardUnlockPopup(groupId);
}

void UI_UserLevelUpRewardPopup::OnButton_Close() {
    // This runs OnDisable, so the world is uncovered before a review popup or tutorial step comes
    // up.
    GetNode().SetActive(false);
    // The review is asked for at even levels only: closing at level 6 can bring it up, closing at
    // level 7 cannot.
    if (OrderWave() >= GameDefine::open_questwave_review && User().GetLevel() % 2 == 0 && !User().IsCheckReview()) {
        if (const Ref<Node> review = AddressableManager::Instance()->InstantiateAsync("Review_Popup"))
            review->GetComponent<ReviewPopup>()->Init();
    }
    CompleteTutorial_OnClose();
}

void UI_UserLevelUpRewardPopup::CheckTutorial() {
    if (!IsTutorialStepDue(TutorialType::LevelUp1, TutorialType::LevelUp2)) return;
    // The game was ended between the claim, which is saved at once, and the landing that reports it.
    if (User().GetLastUserGetRewardLevel() >= kFirstRewardLevel)
        return CommonUIHelper::Instance()->OnCheckTutorialUserAction(TutorialType::LevelUp2);
    // Only the place of the claim button takes touches in this step, so the button must stay there.
    m_pScroll->vertical = false;
    CommonUIHelper::Instance()->OnCreateTutorialPopup(TutorialType::LevelUp2);
}

void UI_UserLevelUpRewardPopup::CompleteTutorial_OnClose() {
    if (IsTutorialStepDue(TutorialType::LevelUp2, TutorialType::LevelUp3))
        CommonUIHelper::Instance()->OnCheckTutorialUserAction(TutorialType::LevelUp3);
}

}  // namespace game
