/*
 * Runs the tutorial overlay, one step at a time. SetTutorial makes a step pending and blocks
 * touches, ShowAfterPause passes it to Show after a short delay, and Show applies the layout that
 * TutorialSteps works out for it. While the step is up, Update works the layout out again each
 * frame, and OnCheckAction completes the step and leads on to the next or closes the overlay.
 * Steps that are displaced or have to wait are kept in _postponedSteps, from which
 * ResumePostponedSteps hands them back to SetTutorial when the overlay is idle.
 */
#include "game/orders/tutorial/TutorialManage.h"

#include <fmt/format.h>

#include "engine/animation/Animator.h"
#include "engine/text/Localization.h"
#include "engine/ui/Ui.h"
#include "game/board/BoardManage.h"
#include "game/board_panels/BottomDescriptionManage.h"
#include "game/online/AdjustManager.h"
#include "game/online/FirebaseManager.h"
#include "game/orders/OrderTutorial.h"
#include "game/orders/Quest_QuestManage.h"
#include "game/orders/tutorial/TutorialSteps.h"
#include "game/player/InfoManager.h"
#include "game/ui/CommonUIHelper.h"
#include "game/ui/DataStack_InGame.h"
#include "game/ui/states/UI_State_Group.h"

namespace game {
namespace {

using enum TutorialType;

/// Lets the screen settle after the action that started a step.
constexpr double kPauseSeconds = 0.1;
constexpr double kDragSeconds = 1;
constexpr float kDimAlpha = 0.67f;
/// How far the upright hand hangs below its fingertip in the course of a tap.
constexpr float kHandReach = 210;

/// The steps that lead straight on to the step with the next number.
constexpr std::array kChainedSteps{StartIngame,
                                   RewardList_1,
                                   RewardList_2,
                                   MergeGenerator1_1,
                                   MergeGenerator1_2,
                                   GeneratorInfo1,
                                   GenerateItem1_1,
                                   GenerateItem1_2,
                                   QuestComplete1,
                                   OpenItemInfo1_2,
                                   MergeGenerator2_1,
                                   MergeGenerator2_2,
                                   GeneratorInfo2_1,
                                   LevelUp2,
                                   Cooker4,
                                   Cooker7,
                                   Bubble1,
                                   Inventory1,
                                   Inventory2,
                                   Inventory3,
                                   Sell1,
                                   Sell2,
                                   Chest2};

bool IsDone(TutorialType step) {
    return InfoManager::Instance()->UserData->IsTutorialDone(step);
}

void BlockTouches(bool isBlocked) {
    CommonUIHelper::Instance()->BlockFullTouch(isBlocked);
}

/// Empty while the scenes change, which the overlay outlives.
Ref<BoardManage> FindBoard() {
    const Shared<DataStack_InGame> scene = DataStack_InGame::Current();
    return scene ? scene->BoardManage : nullptr;
}

// Starting step 5 sends TUTORIAL_STARTED with the index 5, then "Tutorial 5 Start" and
// "aj_tutorial_5_begin". The enum's numbers thus end up in the reports, and renumbering the steps
// would change what these mean.
void LogStep(TutorialType step, const char* event, const char* funnelWord, const char* attributionWord) {
    const int number = static_cast<int>(step);
    FirebaseManager::LogEvent(event, "TUTORIAL_IDX", std::to_string(number));
    FirebaseManager::LogLaunchStep(fmt::format("Tutorial {} {}", number, funnelWord));
    AdjustManager::LogEvent(fmt::format("aj_tutorial_{}_{}", attributionWord, number));
}

/// An upright hand that would hang over the lower edge of the screen reaches down from above instead.
Vec2 ScaleOnScreen(const TutorialLayout::Hand& hand) {
    // For a drag the lower of its two ends decides, so the hand does not flip on the way. A drag
    // from y 500 to 150 has its lowest point at 150, under the reach of 210, and the hand is
    // turned over for the whole path.
    const float lowest = std::min(hand.at.y, hand.dragTo.value_or(hand.at).y);
    return hand.rotation == 0 && lowest < kHandReach ? Vec2(hand.scale.x, -hand.scale.y) : hand.scale;
}

void PlaceHole(Node& hole, const std::vector<Rect>& rects, size_t index) {
    // With a single rectangle the hole for index 1 is switched off.
    hole.SetActive(index < rects.size());
    if (index < rects.size()) hole.SetSize(rects[index].Size()).SetPosition({rects[index].Center(), 0});
}

}  // namespace

void TutorialManage::Awake() {
    _tutorialButton->onClick.Add([this] { OnCheckAction(CurrentStep()); });
    Clear();
    ResumePostponedSteps().Forget();
}

void TutorialManage::Update() {
    // The layout is brought up to date first, because that can replace the tween that is advanced
    // below.
    UpdateTutorial();
    if (!_moveHandTween) return;
    _moveHandTween->Update(Time::DeltaTime());
    _tutorialHand->GetNode().SetPosition(_moveHandTween->GetCurVector3());
}

void TutorialManage::OnCheckAction(TutorialType step) {
    // Completion is recorded before anything else, since Postpone asks IsDone: the finished step
    // is then not put back in the queue by the calls further down.
    InfoManager::Instance()->UserData->CompleteTutorial(step);
    LogStep(step, "TUTORIAL_ENDED", "End", "complete");

    const Shared<DataStack_InGame> scene = DataStack_InGame::Current();
    // The next step is simply the next number, so the chained steps depend on the order of the
    // enum.
    const TutorialType next{static_cast<int>(step) + 1};
    if (std::ranges::count(kChainedSteps, step) > 0) return SetTutorial(next);
    if (step == Chest1) return SetTutorialAfterFrame(next).Forget();
    if (step == Cooker6 && scene->BottomDescriptionManage->CanCook()) return SetTutorial(next);
    if (step == MergeItem1) {
        // Otherwise the strip starts the claim step, as soon as it has counted the new item.
        if (scene->QuestManage->CanBeClear(OrderTutorial::OrderOf(next).value())) SetTutorial(next);
        return;
    }
    // If the finished step is not the one on show, the shown one was interrupted and is queued. If
    // they are the same, Postpone drops it as done.
    if (_shownLayout) Postpone(CurrentStep());
    // A pending step still needs the overlay and the touch block, and ShowAfterPause will release
    // them.
    if (!_pendingStep) Close();
}

// Asking again for the step that is already pending, or shown with nothing pending, does nothing,
// so the pause does not start over. Otherwise the new step takes precedence, and whatever was
// pending or shown is queued.
void TutorialManage::SetTutorial(TutorialType step) {
    // Some hooks fire at every refresh of their screen.
    if (_pendingStep ? *_pendingStep == step : _shownLayout && CurrentStep() == step) return;
    if (_pendingStep) Postpone(*_pendingStep);
    if (_shownLayout) Postpone(CurrentStep());
    std::erase(_postponedSteps, step);

    _pendingStep = step;
    BlockTouches(true);
    GetNode().SetActive(true);
    // Without a shown layout UpdateTutorial returns at once, so the old step cannot be drawn again
    // during the pause.
    Clear();
    ShowAfterPause(step).Forget();
}

Task<> TutorialManage::SetTutorialAfterFrame(TutorialType step) {
    // SetTutorial blocks touches too, but only a frame later; this covers the gap.
    BlockTouches(true);
    co_await NextFrame();
    SetTutorial(step);
}

Task<> TutorialManage::ShowAfterPause(TutorialType step) {
    co_await Delay(kPauseSeconds);
    // A newer step may have taken over during the delay. If step 7 replaces step 5, the task of
    // step 5 ends here, and the touch block remains for the task of step 7 to lift.
    if (_pendingStep != step) co_return;
    _pendingStep.reset();
    BlockTouches(false);
    Show(step);
}

void TutorialManage::Show(TutorialType step) {
    if (!FindBoard() || IsDone(step)) return Close();
    if (TutorialSteps::MustWait(step)) {
        Postpone(step);
        return Close();
    }
    _currentTutorialIndex = static_cast<int>(step);
    TutorialSteps::Prepare(step);
    // Prepare may have moved things on the screen. The canvases are updated now so that LayOut
    // measures the new positions.
    Canvas::ForceUpdateCanvases();
    const std::optional<TutorialLayout> layout = TutorialSteps::LayOut(step);
    // ShowAfterPause has emptied _pendingStep, so a value here means that another step was
    // requested during the preparation. This one gives way without closing, as the newcomer uses
    // the same overlay.
    if (_pendingStep) return Postpone(step);
    if (!layout) return Close();

    GetNode().SetActive(true);
    m_pCanvasGroup->SetAlpha(1);
    SetActiveHand(true);
    Apply(*layout);
    FindBoard()->StopAllHintTimer();
    LogStep(step, "TUTORIAL_STARTED", "Start", "begin");
}

void TutorialManage::UpdateTutorial() {
    if (!_shownLayout || IsDone(CurrentStep())) return;
    if (!FindBoard()) return Close();
    if (TutorialSteps::MustWait(CurrentStep())) {
        Postpone(CurrentStep());
        return Close();
    }
    // Working the layout out each frame lets holes and hand follow what they point at. Apply runs
    // only when the result differs from what is shown.
    const std::optional<TutorialLayout> layout = TutorialSteps::LayOut(CurrentStep());
    if (!layout) return Close();
    if (layout != _shownLayout) Apply(*layout);
    FindBoard()->StopAllHintTimer();
}

void TutorialManage::Close() {
    GetNode().SetActive(false);
    // The hint timers were stopped while the step was up, so the board's hint is refreshed here,
    // provided that the board has finished its setup.
    if (const Ref<BoardManage> board = FindBoard(); board && board->IsInitDone()) board->RefreshIngameHint();
    BlockTouches(false);
}

// Keeps each step in the queue at most once and moves a repeated one to the end: postponing 5 in
// the queue 5, 8 gives 8, 5. Steps already done are dropped.
void TutorialManage::Postpone(TutorialType step) {
    std::erase(_postponedSteps, step);
    if (!IsDone(step)) _postponedSteps.push_back(step);
}

// Awake starts this loop, and it has no exit of its own. It has to go on running while the node is
// inactive, since that is the very condition it waits for.
Task<> TutorialManage::ResumePostponedSteps() {
    while (true) {
        co_await WaitUntil([this] { return !_postponedSteps.empty() && !GetNode().ActiveSelf() && !_pendingStep; });
        if (const std::optional<TutorialType> step = TakePostponedStep()) SetTutorial(*step);
    }
}

std::optional<TutorialType> TutorialManage::TakePostponedStep() {
    if (!FindBoard()) return {};
    std::erase_if(_postponedSteps, IsDone);
    // The oldest step that can run now is taken, and those that must wait keep their places. If 5
    // must wait and 8 is ready, 8 is returned and 5 stays.
    const auto ready = std::ranges::find_if_not(_postponedSteps, TutorialSteps::MustWait);
    if (ready == _postponedSteps.end()) return {};
    // Copied before the erase, which makes the iterator invalid.
    const TutorialType step = *ready;
    _postponedSteps.erase(ready);
    return step;
}

// Makes the overlay invisible through its alpha while the node can stay active, as it does during
// the pause. Show sets the alpha back to 1.
void TutorialManage::Clear() {
    _shownLayout.reset();
    _moveHandTween.reset();
    m_pCanvasGroup->SetAlpha(0);
    _dimMaskContainer->GetNode().SetActive(false);
    _tutorialBubbleGroup->ChangeState(eStateList::Disable);
    _tutorialHand->GetNode().SetActive(false);
    for (const Ref<Button>& button :
         {_topSkipButton, _topMiddleSkipButton, _middleSkipButton, _bottomSkipButton, _tutorialButton})
        button->GetNode().SetActive(false);
}

void TutorialManage::Apply(const TutorialLayout& layout) {
    // The new layout is stored at once and the previous one kept for comparison; after Clear that
    // is an empty layout.
    const TutorialLayout before = std::exchange(_shownLayout, layout).value_or(TutorialLayout{});
    if (layout.dim != TutorialLayout::Dim::None) SetDim(layout.dim == TutorialLayout::Dim::Clear);
    PlaceHole(*_unmask, layout.holes, 0);
    PlaceHole(*_secondUnmask, layout.holes, 1);
    _tutorialButton->GetNode().SetActive(layout.hasContinue);
    if (layout.speech) SetSpeech(*layout.speech, FreePlaceFor(layout));
    _tutorialHand->GetNode().SetActive(layout.hand.has_value());
    // An unchanged hand is left alone, because SetHand would start its drag again from the
    // beginning whenever a hole moved.
    if (layout.hand && layout.hand != before.hand) SetHand(*layout.hand);
}

void TutorialManage::SetDim(bool alphaisZero) {
    _dimMaskContainer->GetNode().SetActive(true);
    _dimMaskContainer->SetEnabled(true);
    _dim->SetColor(Color::Hex(0x000000, alphaisZero ? 0 : kDimAlpha));
}

// Tries the wished place first, then Middle, Top and Bottom, and takes the first whose guide
// overlaps neither a hole nor the rectangle spanned by a drag. If none is free, the wished place
// is used after all. The layout must have a speech, which Apply checks before the call.
TutorialLayout::Place TutorialManage::FreePlaceFor(const TutorialLayout& layout) const {
    using enum TutorialLayout::Place;
    std::vector<Rect> keptFree = layout.holes;
    if (layout.hand && layout.hand->dragTo)
        keptFree.push_back(Rect::FromCorners(layout.hand->at, *layout.hand->dragTo));
    for (const TutorialLayout::Place place : {layout.speech->place, Middle, Top, Bottom}) {
        // The place's number serves as child index, so the group's first four children must stand
        // in the order of the enum: Top 0, TopMiddle 1, Middle 2, Bottom 3.
        const Rect guide = _tutorialBubbleGroup->GetNode().Child(static_cast<int>(place)).WorldRect();
        if (std::ranges::none_of(keptFree, [&](const Rect& area) { return area.Overlaps(guide); })) return place;
    }
    return layout.speech->place;
}

void TutorialManage::SetSpeech(const TutorialLayout::Speech& speech, TutorialLayout::Place place) {
    using enum TutorialLayout::Place;
    switch (place) {
        case Top: return SetTopBubble(speech.textKey, speech.isNormalPortrait);
        case TopMiddle: return SetTopMiddleBubble(speech.textKey, speech.isNormalPortrait);
        case Middle: return SetMiddleBubble(speech.textKey, speech.isNormalPortrait);
        case Bottom: return SetBottomBubble(speech.textKey, speech.isNormalPortrait);
    }
}

void TutorialManage::SetTopBubble(const std::string& descKey, bool isNormalPortrait) {
    SetBubble(eStateList::Index_0, *_topText, *_topPortrait, descKey, isNormalPortrait);
}

void TutorialManage::SetTopMiddleBubble(const std::string& descKey, bool isNormalPortrait) {
    SetBubble(eStateList::Index_1, *_topMiddleText, *_topMiddlePortrait, descKey, isNormalPortrait);
}

void TutorialManage::SetMiddleBubble(const std::string& descKey, bool isNormalPortrait) {
    SetBubble(eStateList::Index_2, *_middleText, *_middlePortrait, descKey, isNormalPortrait);
}

void TutorialManage::SetBottomBubble(const std::string& descKey, bool isNormalPortrait) {
    SetBubble(eStateList::Index_3, *_bottomText, *_bottomPortrait, descKey, isNormalPortrait);
}

// The four setters above differ only in the state, text and portrait they pass. Their states
// Index_0 to Index_3 follow the numbers of the places.
void TutorialManage::SetBubble(eStateList state, Text& text, Image& portrait, const std::string& descKey,
                               bool isNormalPortrait) {
    _tutorialBubbleGroup->ChangeState(state);
    text.SetText(Localization::Get(descKey));
    portrait.SetSprite(isNormalPortrait ? _normalPortrait : _smilePortrait);
    // The invitation to tap hangs below whichever bubble shows.
    _tutorialButton->GetNode().Child(0).SetPosition(text.GetNode().Position());
}

void TutorialManage::SetHand(const TutorialLayout::Hand& hand) {
    _tutorialHand->GetNode()
        .SetPosition({hand.at, 0})
        .SetLocalScale({ScaleOnScreen(hand), 1})
        .SetLocalRotation(hand.rotation);
    // Switched off during a drag, when Update moves the node along the tween instead.
    _tutorialHand->SetEnabled(!hand.dragTo);
    if (hand.dragTo) SetMoveHandLoop({hand.at, 0}, {*hand.dragTo, 0});
}

// Replaces a tween that is still running, so a new drag begins at its own start. The hand reaches
// the end after kDragSeconds and then repeats the path; Update does the actual moving.
void TutorialManage::SetMoveHandLoop(Vec3 start, Vec3 end) {
    _moveHandTween.emplace(start);
    _moveHandTween->AddEvent(TransformerEvent_Vector3(kDragSeconds, end));
    _moveHandTween->SetLoop(true);
    _moveHandTween->OnPlay();
}

}  // namespace game
