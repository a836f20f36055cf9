/*
 * Plays the game through simulated input alone. PlayUntil repeats Move until the goal holds, and
 * Move hands over to one handler chosen by what is on the screen: story, blocked touches,
 * tutorial, popup, then board or world. On the board, due rewards and finished orders come before
 * the planner's move, which Perform turns into taps and drags. A handler may do just the first
 * half of an action, such as selecting a cell or scrolling; the next Move reads the state afresh
 * and carries on from there.
 */
#include "tests/play/autoplay/Autoplayer.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <algorithm>
#include <cmath>

#include "engine/ui/Ui.h"
#include "game/board/BoardManage.h"
#include "game/board/Slot.h"
#include "game/board_panels/BottomDescriptionManage.h"
#include "game/board_panels/Bottom_CookInfoManage.h"
#include "game/board_panels/InventoryManage.h"
#include "game/data/Metadata.h"
#include "game/orders/Quest_QuestLargeManage.h"
#include "game/orders/Quest_QuestManage.h"
#include "game/orders/Quest_QuestWavePopup.h"
#include "game/orders/WaveButton.h"
#include "game/orders/tutorial/TutorialItems.h"
#include "game/orders/tutorial/TutorialManage.h"
#include "game/player/InfoManager.h"
#include "game/shop/level_pass/UI_UserLevelUpRewardPopup.h"
#include "game/ui/BackButtonManager.h"
#include "game/ui/CommonUIHelper.h"
#include "game/ui/DataStack_InGame.h"
#include "game/ui/UIManager.h"
#include "game/ui/hud/UI_BottomManage.h"
#include "game/ui/hud/UI_TopManage.h"
#include "game/world/areas/AreaManager.h"
#include "game/world/quests/HousingQuestButtonManage.h"
#include "game/world/quests/OutGameQuestPopup.h"
#include "game/world/story/CutSceneManager.h"
#include "tests/play/EnterGame.h"

namespace game {
namespace {

/// The largest order takes about a third of these moves.
constexpr int kMostMovesWithoutProgress = 3000;
/// How long it looks on while something moves by itself.
constexpr int kGlanceFrames = 6;

// Empty until the in-game scene stands. PlayUntil tests for that; the other uses here dereference
// it at once, so they must come after EnterGame.
Shared<DataStack_InGame> Scene() {
    return DataStack_InGame::Current();
}
Ptr<InfoManager> Player() {
    return InfoManager::Instance();
}
Ref<CommonUIHelper> Popups() {
    return CommonUIHelper::Instance();
}

bool IsTouchBlocked() {
    return Popups()->GetNode().Find("TouchBlock(Clone)")->ActiveSelf();
}

bool CanPayHousingQuest() {
    const auto quest = Player()->OutGameQuest->GetCurrentQuest();
    return quest && Player()->UserData->PossibleUseGold(quest->need_count);
}

/// -1 when every level's free reward has been taken.
int DueRewardLevel() {
    // Rewards are claimed one level at a time. With level 3 claimed last and the player at level 5
    // this gives 4; with 5 claimed last it gives -1.
    const int next = Player()->UserData->GetLastUserGetRewardLevel() + 1;
    return next <= Player()->UserData->GetLevel() ? next : -1;
}

// A slot of -1 means that the move has no such cell, so moves like TakeReward are not held up.
bool IsCellBusy(int slot) {
    return slot != -1 && Scene()->BoardManage->GetSlotObject_bySlotIndex(slot)->IsBusy();
}

/// Changes whenever the game has really moved on.
auto Progress() {
    // Only orders and housing quests count. Merging, cooking or spending energy changes neither
    // value, so a loop of such moves still ends in GiveUp.
    return std::tuple(Player()->Quest->GetAllRemainQuestIndex(), Player()->OutGameQuest->GetCurrentQuestIndex());
}

}  // namespace

void Autoplayer::PlayUntil(const std::function<bool()>& goal) {
    // This has to come before the first Progress call, which reads the player's quests.
    if (!Scene() || play_.Find("Canvas_Loading")) EnterGame(play_);
    auto progress = Progress();
    for (int idleMoves = 0; !goal(); ++idleMoves) {
        if (idleMoves > kMostMovesWithoutProgress || play_.HasQuit()) GiveUp();
        Move();
        // The exchange returns the old state and stores the new one. The comparison holds progress
        // by reference, so it sees the new value.
        if (std::exchange(progress, Progress()) != progress) idleMoves = 0;
    }
}

void Autoplayer::PlayToWave(int wave) {
    PlayUntil([wave] { return Player()->Quest->GetCurrentQuestWaveIndex() >= wave; });
}

void Autoplayer::PlayToEnd() {
    PlayUntil(HasFinished);
}

// The wave index moves past the last wave when its orders are served, so a wave without an order
// list marks the end of the orders.
bool Autoplayer::HasFinished() {
    const int wave = Player()->Quest->GetCurrentQuestWaveIndex();
    return !Metadata::IngameQuest.GetQuestIndexList_byWaveID(wave) && !Player()->OutGameQuest->GetCurrentQuest();
}

Vec2 Autoplayer::CellPosition(int slot) {
    return Scene()->BoardManage->GetSlotObject_bySlotIndex(slot)->Position();
}

// The order matters: each branch relies on the ones above having been ruled out. The board, for
// one, is touched only with no story, touch block, tutorial or popup in the way.
void Autoplayer::Move() {
    if (!Player()->UserData->CutScenePlayed()) return WatchStory();
    if (IsTouchBlocked()) return play_.RunFrames(kGlanceFrames);
    if (Popups()->IsTutorialActive()) return FollowTutorial();
    if (BackButtonManager::Instance()->PopupCount() > 0) return AnswerPopup();
    Scene()->IsIngame ? PlayBoard() : PlayWorld();
}

void Autoplayer::WatchStory() {
    // When skipping is off, or no Skip button can be reached yet, it falls back to tapping through
    // the story.
    if (!(skipsStory && TapAnyOf({"Skip"}))) TapAnyOf({"First", "CloseButton", "Close", "NextDialogueButton"});
    play_.Wait(0.5);
}

void Autoplayer::FollowTutorial() {
    const Ref<TutorialManage> overlay = Popups()->TutorialPopup;
    const std::optional<TutorialLayout> layout = overlay->ShownLayout();
    play_.RunFrames(kGlanceFrames);
    // The layout is read twice, a few frames apart, and acted on only when both readings agree. A
    // hand that is still moving is left for a later move.
    if (!layout || layout != overlay->ShownLayout()) return;
    if (layout->hasContinue) return play_.Tap(overlay->_tutorialButton->GetNode());
    if (!layout->hand) return;
    layout->hand->dragTo ? play_.Drag(layout->hand->at, *layout->hand->dragTo) : play_.TapAt(layout->hand->at);
}

void Autoplayer::AnswerPopup() {
    // A player takes a moment to read, in which the tutorial may speak up.
    play_.Wait(0.5);
    // The state may have changed during the wait, so both tests from Move are repeated before
    // anything is tapped.
    if (IsTouchBlocked() || Popups()->IsTutorialActive()) return;

    // Returns false without tapping when the button is covered or absent, so that the caller can
    // go on to its next choice.
    const auto tapIfReachable = [&](Node& button) {
        const bool isReachable = std::ranges::any_of(play_.Ui(), [&](const UiElement& element) {
            return element.node == Ref<Node>(button) && element.reachable;
        });
        if (isReachable) play_.Tap(button);
        return isReachable;
    };
    if (CanPayHousingQuest() && tapIfReachable(Popups()->GetOutGameQuestPopup()->_completeButton->GetNode())) return;
    // The wave popup is confirmed only once no order remains. Before that it is treated like any
    // other popup below.
    const Ref<Node> wavePopup = play_.Find("QuestWavePopup");
    if (wavePopup && Player()->Quest->GetAllRemainQuestIndex().empty() &&
        tapIfReachable(wavePopup->GetComponent<Quest_QuestWavePopup>()->m_pButton_Confirm->GetNode()))
        return;
    const Ref<UI_UserLevelUpRewardPopup> pass = UIManager::Instance()->LevelUpRewardPopup;
    if (const int level = DueRewardLevel(); level != -1 && pass->GetNode().ActiveSelf()) {
        ClaimInPass(*pass, level);
        play_.Wait(2);
    }
    // The names stand in order of preference: a popup with both a CloseButton and a Confirm is
    // closed, not confirmed.
    TapAnyOf({"CloseButton", "Close", "Continue", "Claim", "Confirm", "ButtonOne", "Dim"});
}

void Autoplayer::PlayWorld() {
    play_.Wait(0.2);
    const Ref<AreaManager> world = AreaManager::Instance();
    // Something may have started or opened during the short wait, so the conditions are tested
    // again before the tap.
    if (world->IsPlaying() || IsTouchBlocked() || Popups()->IsTutorialActive()) return;
    if (BackButtonManager::Instance()->PopupCount() == 0) play_.TapAt(Scene()->BottomManage->GetInGameButtonPosition());
}

void Autoplayer::PlayBoard() {
    if (Scene()->IsQuestClaimProcess) return play_.RunFrames(kGlanceFrames);
    // Retrieve leaves the inventory open after taking an item, so its button is tapped again
    // before the board is played.
    if (Scene()->IsInventoryOpening) return play_.Tap(*Scene()->InventoryButtonPanel);
    if (Scene()->HousingQuestButtonManage->CanClearQuest())
        return play_.TapAt(Scene()->HousingQuestButtonManage->GetInGameHousingQuestButtonPos());
    // The reward itself is claimed on a later move, by AnswerPopup.
    if (DueRewardLevel() != -1) return play_.TapAt(Scene()->TopManage->GetLevelIconPosition());
    if (ServeOrders()) return;

    const BoardMove move = BoardPlanner().NextMove();
    // The plan is dropped while either cell is busy, and a new planner looks again on the next
    // move. Dropped plans are not reported to onBoardMove.
    if (IsCellBusy(move.slot) || IsCellBusy(move.target)) return play_.RunFrames(kGlanceFrames);
    if (onBoardMove) onBoardMove(move);
    Perform(move);
    play_.Wait(move.kind == BoardMove::Kind::Tap ? thinkingTime / 4 : thinkingTime);
}

// Returns true when it has used up this move, even if it only waited or scrolled, so that no board
// move follows on an outdated view.
bool Autoplayer::ServeOrders() {
    const Ref<Quest_QuestManage> strip = Scene()->QuestManage;
    // After a restart nothing points at the first dish any more, but its lesson is still to be had.
    const Ref<Quest_QuestLargeManage> lesson = strip->FindCard(TutorialItems::kFirstDishOrder);
    if (lesson && Player()->UserData->IsTutorialDue(TutorialType::Cooker2, TutorialType::Cooker4)) {
        TapOnStrip(lesson->GetFirstItemPos());
    } else if (const Ref<Quest_QuestLargeManage> card = strip->FindClaimableCard()) {
        play_.Wait(0.3);
        if (!Popups()->IsTutorialActive()) TapOnStrip(card->GetClaimButtonPos());
    } else if (Player()->Quest->GetAllRemainQuestIndex().empty() && strip->_wavePopupButton->GetNode().ActiveSelf()) {
        TapOnStrip(Driver::PositionOf(strip->_wavePopupButton->GetNode()));
    } else {
        return false;
    }
    return true;
}

void Autoplayer::Perform(const BoardMove& move) {
    const Ref<BottomDescriptionManage> panel = Scene()->BottomDescriptionManage;
    switch (move.kind) {
        using enum BoardMove::Kind;
        case Tap: return play_.TapAt(CellPosition(move.slot));
        case Drag: return play_.Drag(CellPosition(move.slot), CellPosition(move.target));
        case TakeReward: return TapOnStrip(Scene()->QuestManage->GetRewardListPos());
        // The inventory must be open before its first slot can be tapped. If it has not opened
        // within the half second, the next plan tries again.
        case Retrieve:
            play_.Tap(*Scene()->InventoryButtonPanel);
            play_.Wait(0.5);
            if (Scene()->IsInventoryOpening) play_.Tap(*Scene()->InventoryManage->GetFirstSlot());
            return;
        case StartCooking: return PressOnPanel(move.slot, panel->_cookInfo->_startCookButton->GetNode());
        case PullIngredient: return PressOnPanel(move.slot, panel->_cookInfo->_ingredientButtons.front()->GetNode());
        case OpenChest: return PressOnPanel(move.slot, panel->m_pTimerButton->GetNode());
        case Sell: {
            // A price of zero means that the item can only be discarded, which has its own button.
            const bool pays =
                Metadata::IngameItem.GetInfo(Player()->Board->GetItemIndex_byKey(move.slot))->sell_gold_price > 0;
            PressOnPanel(move.slot, (pays ? panel->m_pGoldButton : panel->m_pDiscardButton)->GetNode());
            // The confirmation shows only after the panel button was pressed. When PressOnPanel
            // merely selected the cell, there is nothing to confirm yet.
            if (play_.Find("Common_Popup")) play_.Tap("Common_Popup/ButtonTwo");
            return;
        }
        case WaitForEnergy:
        case Wait: return Sleep(move.time);
    }
}

// Takes two moves as a rule: the first selects the cell, and the second, planned anew, finds it
// selected and presses the button.
void Autoplayer::PressOnPanel(int slot, const Node& button) {
    if (Scene()->BottomDescriptionManage->CurrentSelectedSlot() == slot && button.ActiveInHierarchy())
        return play_.Tap(button);
    play_.TapAt(CellPosition(slot));
}

void Autoplayer::TapOnStrip(Vec2 position) {
    constexpr float kEdge = 40, kSwipe = 400;
    const float leftEdge = Scene()->HousingQuestButtonManage->CanClearQuest() ? 200 : kEdge;
    if (position.x >= leftEdge && position.x <= kScreenWidth - kEdge) return play_.TapAt(position);
    const Vec2 middle{kScreenWidth / 2, position.y};
    // Dragging right brings in what lies off the left edge: with the edge at 40, a point at -100
    // calls for a swipe of +400. The tap is left to a later move, since the position has to be
    // read again.
    play_.Drag(middle, middle + Vec2(position.x < leftEdge ? kSwipe : -kSwipe, 0));
    play_.Wait(0.5);
}

void Autoplayer::ClaimInPass(UI_UserLevelUpRewardPopup& pass, int level) {
    constexpr int kMostSwipes = 6;
    constexpr float kEdge = 80;
    const Rect view = pass.m_pScroll->content->Parent()->WorldRect();
    const Vec2 middle = view.Center();
    for (int swipe = 0; swipe < kMostSwipes; ++swipe) {
        const float away = middle.y - pass.GetLevelClaimButtonPos(level).y;
        if (std::abs(away) < view.height / 2 - kEdge) break;
        // A swipe covers at most half the view. With the middle at 900, a height of 1000 and the
        // claim at 100, away is 800 and the stroke 500; the claim then sits near 600, 300 away and
        // within the limit of 420.
        const float stroke = std::clamp(away, -view.height / 2, view.height / 2);
        play_.Drag(middle - Vec2(0, stroke / 2), middle + Vec2(0, stroke / 2));
        play_.Wait(0.5);
    }
    play_.TapAt(pass.GetLevelClaimButtonPos(level));
}

bool Autoplayer::TapAnyOf(std::initializer_list<std::string_view> names) {
    const std::vector<UiElement> elements = play_.Ui();
    for (const std::string_view name : names) {
        // The search runs from the back of the list, so the last match wins among buttons of one
        // name. Across names the earlier name wins, wherever its button lies.
        const auto button = std::ranges::find_if(elements.rbegin(), elements.rend(), [&](const UiElement& element) {
            return element.button && element.reachable && element.node->Name() == name;
        });
        if (button == elements.rend()) continue;
        play_.TapAt(button->rect.Center());
        return true;
    }
    return false;
}

// Focus is dropped before the clock jumps and regained after it, so the game sees the time pass
// while it is in the background. The extra second lets it catch up and is not counted in slept_.
void Autoplayer::Sleep(TimeSpan time) {
    play_.SetFocus(false);
    play_.Skip(time);
    play_.SetFocus(true);
    play_.Wait(1);
    slept_ = slept_ + time;
}

void Autoplayer::GiveUp() const {
    // Tested before the report below, which reads the running game's state and screen.
    if (play_.HasQuit()) throw std::runtime_error("The game has quit");
    const Shared<UserData> user = Player()->UserData;
    throw std::runtime_error(
        fmt::format("Stuck in wave {} with the orders {}, housing quest {}, level {}, {} gold and {} energy. Tutorial "
                    "step {} is {}.\n{}"
                    "On the screen:\n{}",
                    Player()->Quest->GetCurrentQuestWaveIndex(), Player()->Quest->GetAllRemainQuestIndex(),
                    Player()->OutGameQuest->GetCurrentQuestIndex(), user->GetLevel(), user->Gold(), user->Energy(),
                    Popups()->GetCurrentTutorialIndex(), Popups()->IsTutorialActive() ? "showing" : "closed",
                    BoardPlanner().Describe(), play_.DescribeUi()));
}

}  // namespace game
