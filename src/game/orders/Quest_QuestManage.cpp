/*
 * Deals the shown orders to a fixed set of reused cards and keeps the row sorted, claimable orders
 * in front. SetQuestList builds the table from order to card and ends in UpdateQuestList, which
 * recounts the needs, sorts, and then either scrolls to a newly claimable order or checks the
 * tutorial. Sorting moves the siblings at once; LateUpdate later compares old and new places and
 * lets the cards glide. Start must run before Init, since these updates read the scene's context.
 */
#include "game/orders/Quest_QuestManage.h"

#include <algorithm>
#include "engine/ui/Ui.h"
#include "game/board/BoardManage.h"
#include "game/core/EventDelegateManager.h"
#include "game/core/Helper.h"
#include "game/core/Lookup.h"
#include "game/core/assets/AddressableManager.h"
#include "game/data/Metadata.h"
#include "game/online/FirebaseManager.h"
#include "game/orders/OrderTutorial.h"
#include "game/orders/Quest_QuestLargeManage.h"
#include "game/orders/RewardListButton.h"
#include "game/orders/WaveButton.h"
#include "game/orders/missions/DailyBoardIcon.h"
#include "game/player/InfoManager.h"
#include "game/ui/CommonUIHelper.h"
#include "game/ui/DataStack_InGame.h"

namespace game {
namespace {

/// The daily missions icon, the wave button and the reward stack come before it.
constexpr int kFirstCardPosition = 3;
constexpr float kPaddingBesideHousingButton = 195, kPlainPadding = 20;
constexpr double kScrollSeconds = 0.5;

const UserData_Quest& Orders() {
    return *InfoManager::Instance()->Quest;
}

}  // namespace

void Quest_QuestManage::Start() {
    _dataStack = DataStack_InGame::Current();
    _dataStack->QuestManage = this;
    _dataStack->Quest_ScrollView = Helper::FindChildGameObject(GetNode(), "Scroll View");
}

void Quest_QuestManage::Init() {
    GetNode().SetSize({m_pObject_SafeArea->Size().x, GetNode().Size().y});
    _rewardListButton->Init();
    _dailyQuestBoardIcon->Init();
    _wavePopupButton->Init();
    SetQuestList();
    _questScrollRect->SetHorizontalNormalizedPosition(0);
    EventDelegateManager::Instance()->OnQuestDoneEvent.Add(this, &Quest_QuestManage::AddNoQuestObject);
    // The event tells only of later changes, so the present wave is checked once here.
    AddNoQuestObject();
}

void Quest_QuestManage::SetQuestList() {
    m_pQuest_LargeManageTable.Clear();
    // Hiding a card that was shown runs its OnDisable, which drops its event subscription and
    // resets the guest. Activating it again subscribes it, and Init must then fill it anew, even
    // for the same order.
    for (const auto& card : _questManages) card->GetNode().SetActive(false);

    // A save from older tables may show more orders than there are cards; the rest move up after a claim.
    const std::vector<int> shown = Orders().GetOnlyShowingQuestIndex();
    // With five orders and four cards, the fifth gets no card and no entry in the table.
    for (size_t i = 0; i < std::min(shown.size(), _questManages.size()); ++i) {
        const Ref<Quest_QuestLargeManage> card = _questManages.at(i);
        m_pQuest_LargeManageTable.Add(shown.at(i), card);
        card->GetNode().SetActive(true);
        card->Init(shown.at(i));
    }
    UpdateQuestWaveInfo();
    UpdateQuestList();
}

void Quest_QuestManage::UpdateQuestList() {
    // The recount comes first, since SortCards reads the flags it sets.
    for (const auto& [questIndex, card] : m_pQuest_LargeManageTable) card->UpdateQuestNeedItem();

    const std::vector<int> claimable = SortCards();
    // The new list is stored on each call, also while the board is not open, so a change counts as
    // news just once. The sequence counts too.
    const bool hasChanged = claimable != std::exchange(_canBeClearedQuest, claimable);
    if (hasChanged && !claimable.empty() && _dataStack->IsIngame) {
        // The last claimable order is the one that SortCards has put in front.
        SnapToComplete(claimable.back()).Forget();
    } else {
        CheckTutorial_Noraml();
    }

    if (const Ref<BoardManage> board = _dataStack->BoardManage) {
        board->SetAllSlotColor();
        board->CheckCooker2();
    }
    if (DailyBoardIcon::IsUnlocked()) _dailyQuestBoardIcon->GetNode().SetActive(true);
}

std::vector<int> Quest_QuestManage::SortCards() {
    std::vector<int> claimable, halfClaimable, others;
    for (const auto& [questIndex, card] : m_pQuest_LargeManageTable) {
        (card->GetCanQuestClear()       ? claimable
         : card->GetCanQuestClearHalf() ? halfClaimable
                                        : others)
            .push_back(questIndex);
    }
    // Items are flying to one of the cards, so none may move until the claim is over.
    if (_dataStack->IsQuestClaimProcess) return claimable;

    // Each insertion at the first card position pushes the earlier ones back, so the groups go in
    // from least to most urgent. With others 1 and 2, half claimable 3 and claimable 4 and 7, the
    // row becomes 7, 4, 3, 1, 2.
    for (const int questIndex : others) FindCard(questIndex)->GetNode().SetAsLastSibling();
    for (const int questIndex : halfClaimable) FindCard(questIndex)->GetNode().SetSiblingIndex(kFirstCardPosition);
    for (const int questIndex : claimable) FindCard(questIndex)->GetNode().SetSiblingIndex(kFirstCardPosition);
    _haveCardsChanged = true;
    return claimable;
}

void Quest_QuestManage::LateUpdate() {
    MakeWayForFixtures();
    // One action can sort and deal the cards several times; only the outcome is animated.
    if (std::exchange(_haveCardsChanged, false)) AnimateCards();
}

void Quest_QuestManage::MakeWayForFixtures() {
    const Ref<HorizontalLayoutGroup> row = m_pObject_Content->GetComponent<HorizontalLayoutGroup>();
    // The start of the first card is the left padding plus width and spacing of each active
    // fixture: padding 20, a fixture of 100 and spacing 10 give 130.
    float start = row->GetPadding().left;
    for (int position = 0; position < kFirstCardPosition; ++position) {
        const Node& fixture = m_pObject_Content->Child(position);
        if (fixture.ActiveSelf()) start += fixture.Size().x + row->Spacing();
    }
    // Old start minus new. When the start grows from 130 to 240 this is -110, so the cards begin
    // 110 to the left, where they just stood, and glide into place.
    const float distance = std::exchange(_cardsStart, start) - start;
    if (distance == 0) return;
    for (const auto& card : _questManages) card->SlideFrom(distance);
}

void Quest_QuestManage::AnimateCards() {
    std::vector<int> row = m_pQuest_LargeManageTable.Keys();
    // The table keeps the order of dealing, while the places on screen follow the sibling index.
    std::ranges::sort(row, {}, [this](int questIndex) { return FindCard(questIndex)->GetNode().SiblingIndex(); });

    OrderedMap<int, int> places;
    for (const int questIndex : row) {
        // The count is taken before the entry is added, so places run from 0.
        const int place = places.Add(questIndex, places.Count());
        const Ref<Quest_QuestLargeManage> card = FindCard(questIndex);
        const auto lastPlace = _lastPlaces.Find(questIndex);
        if (!lastPlace) {
            card->PlayArrival();
        } else if (*lastPlace != place) {
            // A card of width 300 that moves from place 2 to place 0 starts 600 to the right of
            // its new place.
            card->SlideFrom(static_cast<float>(*lastPlace - place) * card->GetCardSize().x);
        }
    }
    // Replaced as a whole, so an order that has left the strip is forgotten and would arrive as
    // new if dealt again.
    _lastPlaces = std::move(places);
}

Task<> Quest_QuestManage::SnapToComplete(int questIndex) {
    // The siblings have just moved, so the scroll target is measured a frame later. The card is
    // looked up after the wait, because the strip may have been dealt anew and the order may be
    // gone.
    co_await NextFrame();
    const Ref<Quest_QuestLargeManage> card = FindCard(questIndex);
    if (!card) co_return;

    if (_questScrollRect->horizontal) {
        // Stops an earlier scroll, which would pull towards another card.
        KillTweens(*_questScrollRect);
        TweenScroll(*_questScrollRect, _questScrollRect->NormalizedPositionOf(card->GetNode()), kScrollSeconds);
    }
    // Asked again because the player may have left the board during the awaited frame.
    if (InfoManager::Instance()->UserData->IsIngameTutorialAllDone() || !_dataStack->IsIngame) co_return;
    if (const auto step = OrderTutorial::FindDueStep(questIndex))
        CommonUIHelper::Instance()->OnCreateTutorialPopup(*step);
}

void Quest_QuestManage::CheckTutorial_Noraml() const {
    const UserData& user = *InfoManager::Instance()->UserData;
    if (user.IsCookerTutorialAllDone() || !user.IsTutorialDue(TutorialType::Cooker2, TutorialType::Cooker3)) return;
    // Cooker3 waits for a tap on a needed item, so it opens only while the gift order is on the
    // strip.
    if (!Orders().IsQuestShowing(OrderTutorial::kCookerGiftOrder)) return;
    CommonUIHelper::Instance()->OnCreateTutorialPopup(TutorialType::Cooker3);
}

void Quest_QuestManage::CheckOnOpenBoard() const {
    // An order that became claimable while the board was closed is already stored and will not
    // count as news in UpdateQuestList, so opening the board looks for its step here.
    const auto step = OrderTutorial::FindDueStep([this](int questIndex) { return CanBeClear(questIndex); });
    if (step) CommonUIHelper::Instance()->OnCreateTutorialPopup(*step);
}

void Quest_QuestManage::AddNoQuestObject() {
    // The flag keeps the object from being added twice, as both Init and the event lead here. It
    // is added once the tables hold no orders for the current wave.
    if (_noQuest || Metadata::IngameQuest.GetQuestIndexList_byWaveID(Orders().GetCurrentQuestWaveIndex())) return;
    AddressableManager::Instance()->InstantiateAsync("NoQuest", m_pObject_Content);
    _noQuest = true;
}

void Quest_QuestManage::SendQuestFirebaseEvent() const {
    for (const int questIndex : Orders().GetOnlyShowingQuestIndex()) {
        FirebaseManager::LogEvent("INGAME_QUEST_STARTED", "QUEST_IDX", std::to_string(questIndex));
    }
}

void Quest_QuestManage::UpdateQuestWaveInfo() {
    _wavePopupButton->UpdateUI();
}

void Quest_QuestManage::UpdateRewardList() {
    _rewardListButton->Refresh();
}

void Quest_QuestManage::SetRewardButtonHint(bool isShown) {
    _rewardListButton->SetHintHand(isShown);
}

void Quest_QuestManage::SetQuestLinePadding(bool isHousingButtonShown) {
    const Ref<LayoutGroup> row = m_pObject_Content->GetComponent<LayoutGroup>();
    Padding padding = row->GetPadding();
    // LateUpdate notices the new padding and lets the cards glide: going from 20 to 195 shifts
    // their start by 175.
    padding.left = isHousingButtonShown ? kPaddingBesideHousingButton : kPlainPadding;
    row->SetPadding(padding);
}

bool Quest_QuestManage::CanBeClear(int questIndex) const {
    // Answers from the last UpdateQuestList; it does not count the items again.
    return ListContains(_canBeClearedQuest, questIndex);
}

Ref<Quest_QuestLargeManage> Quest_QuestManage::FindCard(int questIndex) const {
    return ValueOr(m_pQuest_LargeManageTable, questIndex, nullptr);
}

Ref<Quest_QuestLargeManage> Quest_QuestManage::FindClaimableCard() const {
    for (const auto& card : m_pObject_Content->GetComponentsInChildren<Quest_QuestLargeManage>()) {
        if (card->GetCanQuestClear()) return card;
    }
    return nullptr;
}

Ref<Quest_QuestLargeManage> Quest_QuestManage::FirstCard() const {
    // First in the order of dealing, which sorting leaves as it is, and not necessarily the first
    // on screen.
    const auto first =
        std::ranges::find_if(_questManages, [](const auto& card) { return card->GetNode().ActiveSelf(); });
    return first == _questManages.end() ? nullptr : *first;
}

Vec3 Quest_QuestManage::GetRewardListPos() const {
    // Claimed reward items jump to this point, so pending layout changes must be applied before it
    // is read.
    Layout::Settle();
    return _rewardListButton->GetNode().WorldCenter();
}

Vec2 Quest_QuestManage::GetRewardListSize() const {
    return _rewardListButton->GetNode().WorldRect().Size();
}

Vec3 Quest_QuestManage::GetFirstQuestPos() const {
    const auto card = FirstCard();
    // With no card on the strip, this and the getters below answer zero rather than fail.
    return card ? card->GetCardPos() : Vec3(0);
}

Vec2 Quest_QuestManage::GetFirstQuestSize() const {
    const auto card = FirstCard();
    return card ? card->GetCardSize() : Vec2(0);
}

Vec3 Quest_QuestManage::GetFirstQuestNeedItemAreaPos() const {
    const auto card = FirstCard();
    return card ? card->GetNeedItemAreaPos() : Vec3(0);
}

Vec2 Quest_QuestManage::GetFirstQuestNeedItemAreaSize() const {
    const auto card = FirstCard();
    return card ? card->GetNeedItemAreaSize() : Vec2(0);
}

Vec3 Quest_QuestManage::GetFirstClaimButtonPos() const {
    const auto card = FirstCard();
    return card ? card->GetClaimButtonPos() : Vec3(0);
}

Vec3 Quest_QuestManage::GetFirstQuestItemPos() const {
    const auto card = FirstCard();
    return card ? card->GetFirstItemPos() : Vec3(0);
}

}  // namespace game
