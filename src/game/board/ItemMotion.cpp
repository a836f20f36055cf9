/*
 * Moves the view frame by frame: Update advances the timers and the two creation effects, while
 * the tap reward flight runs as a tween. A creation flight reserves its cell through
 * StartFlightInto and hands the view over in OnCompleteNewCreated, whether it came by arc or by
 * curve. _isProcessing stays set during a motion and is cleared on landing or by StopMotions.
 * Flights to an order or a counter end with the view back in the pool.
 */
#include "engine/animation/Animator.h"
#include "engine/animation/Tween.h"
#include "game/board/BoardContext.h"
#include "game/board/Item.h"
#include "game/board/ItemAnimKey.h"
#include "game/board/TopLayerManage.h"

namespace game {

using namespace board_context;

namespace {

constexpr float kArcSeconds = 0.3f;
// The arc's height, in cell sizes: a base, and a share of the distance up to one cell.
constexpr float kArcBase = 0.05f, kArcRise = 0.15f;
constexpr float kTapRewardSeconds = 1;

/// Advances a running motion and applies its value, the last one too, unless its completion has replaced it.
template <class Timer, class Apply>
void Advance(const Shared<Timer>& field, Apply apply) {
    // The copy keeps the timer alive while its own callback runs, even if that callback clears or
    // replaces the field.
    const Shared<Timer> timer = field;
    if (!timer || !timer->IsPlaying()) return;
    timer->Update(Time::DeltaTime());
    if (field == timer) apply(*timer);
}

}  // namespace

void Item::Update() {
    Node& node = GetNode();
    Advance(_swapTimer, [&](const Transformer& timer) { node.SetLocalPosition(timer.GetCurVector3()); });
    Advance(_bezier4Timer, [&](const Transformer& timer) {
        node.SetPosition(timer.GetCurVector3() + TargetDrift(timer.GetCurTime()));
    });
    Advance(_scaleTimer, [&](const Transformer& timer) { node.SetLocalScale(timer.GetCurScalar()); });
    if (_isLerpScaleChange) AdvanceGrowIn(Time::Delta());
    if (isMoving) AdvanceArc(Time::Delta());
}

void Item::StopMotions() {
    // A creation flight cut short must give up its target cell. The ownership test spares a cell
    // that holds another item by now, and emptying the field tells a landing still waiting in
    // OnCompleteCreated to do nothing.
    if (const Ref<Slot> cell = std::exchange(createdParent, nullptr); cell && cell->FindOwnedItem() == Ref<Item>(this))
        cell->ReleaseItem();
    _swapTimer = nullptr;
    _bezier4Timer = nullptr;
    _scaleTimer = nullptr;
    _followedTarget = nullptr;
    _isProcessing = _isLerpScaleChange = isMoving = false;
    KillTweens(GetNode());
}

void Item::SetItemTopLayer() {
    GetNode().SetParent(Scene().TopLayerManage->GetNode());
}

// Finds the cell through _slotIndex, so the view must be bound to its current slot before the
// motion ends.
void Item::FreeOwnCell() {
    _isProcessing = false;
    if (const Ref<Slot> cell = Board().GetSlotObject_bySlotIndex(_slotIndex)) cell->SetProcess(false);
}

void Item::StartFlightInto(Ref<Node> cellObject) {
    _isProcessing = true;
    createdParent = cellObject->GetComponent<Slot>();
    // Announces the view to the cell before it takes off, while it still hangs in the top layer
    // and is not yet the cell's child.
    createdParent->SetIncomingItem(this);
    SetItemTopLayer();
    GetNode().SetActive(true);
}

void Item::NewSetCreatedMoving(Vec3 start, Vec3 end, Ref<Node> cellObject) {
    // Read before the move below empties cellObject. The minimum of 1 keeps the division by the
    // cell size defined.
    const float cellSize = std::max(1.0f, cellObject->Size().x);
    StartFlightInto(std::move(cellObject));
    GetNode().SetLocalScale(1).SetPosition(start);
    startPosition = start;
    targetPosition = end;
    // For a cell size of 100, a distance of 50 gives (0.5 * 0.15 + 0.05) * 100 = 12.5. From a
    // distance of 100 on, the share is capped at 1 and the height stays 20.
    height = (std::min(glm::distance(Vec2(start), Vec2(end)) / cellSize, 1.0f) * kArcRise + kArcBase) * cellSize;
    moveTimer = 0;
    isMoving = true;
    _itemAnimator->SetTrigger(ItemAnimKey::Create);
}

// Adds a parabola to the straight line: 4 * t * (1 - t) is 0 at both ends and 1 at t = 0.5, where
// the lift equals `height`. Time beyond the total is clamped, so a late frame still lands exactly
// on the target.
Vec3 Item::GetMovePos(float elapsed, float total) const {
    const float t = total > 0 ? Clamp01(elapsed / total) : 1;
    return Lerp(startPosition, targetPosition, t) + Vec3(0, 4 * height * t * (1 - t), 0);
}

void Item::AdvanceArc(float seconds) {
    moveTimer += seconds;
    GetNode().SetPosition(GetMovePos(moveTimer, kArcSeconds));
    if (moveTimer >= kArcSeconds) OnCompleteNewCreated();
}

void Item::OnCompleteNewCreated() {
    // Taking the cell out of the field marks the flight as over, so a later StopMotions does not
    // release the cell that the view now occupies.
    const Ref<Slot> cell = std::exchange(createdParent, nullptr);
    _isProcessing = isMoving = false;
    GetNode().SetParent(cell->GetNode());
    GetNode().SetLocalPosition(Vec3(0));
    // The view becomes the cell's item before the incoming mark goes, and the board-wide updates
    // below follow once the cell is settled.
    cell->SetChildItem(GetNode());
    cell->SetIncomingItem(nullptr);
    Board().SetAllSlotColor();
    // The tool was on no cell when the hints were last worked out.
    if (_slotData->CookerIndex != -1) Board().CheckCooker2();
    Board().RefreshIngameHint();
}

void Item::SetCreatedMoving(Vec3 start, Vec3 end, Ref<Node> cellObject) {
    StartFlightInto(std::move(cellObject));
    StartCurve(start, end, GameDefine::m_fCreateItem_Time, [this] { StartRoutine(OnCompleteCreated()); });
    _isLerpScaleChange = true;
    _currentLerpValue = 0;
}

Task<> Item::OnCompleteCreated() {
    co_await EndOfFrame();
    // StopMotions may have ended the flight during the wait, and then there is no cell to land in.
    if (createdParent) OnCompleteNewCreated();
}

// Progress may overshoot, but the scale may not: 0.95 plus a step of 0.1 gives 1.05, which sets
// scale 1 and ends the growth.
void Item::AdvanceGrowIn(float seconds) {
    _currentLerpValue += seconds / GameDefine::m_fCreateItem_Time;
    GetNode().SetLocalScale(Clamp01(_currentLerpValue));
    _isLerpScaleChange = _currentLerpValue <= 1;
}

// Shifts both inner control points by one vector along start + end; for a sum of (3, 4, 0) its
// direction is (0.6, 0.8, 0). A sum near zero has no direction to normalize, so the path then gets
// no bend. Only the last event carries the duration.
void Item::StartCurve(Vec3 start, Vec3 end, float seconds, Action onArrival) {
    constexpr float kShortest = 0.00001f;
    const Vec3 sum = start + end;
    const Vec3 bend =
        glm::length(sum) > kShortest ? glm::normalize(sum) * GameDefine::m_fCreateItem_vCrossValue : Vec3(0);
    GetNode().SetPosition(start);
    _bezier4Timer = MakeShared<Transformer_Bazier4>(start);
    _bezier4Timer->AddEvent(TransformerEvent_Vector3(0, start + bend));
    _bezier4Timer->AddEvent(TransformerEvent_Vector3(0, end + bend));
    _bezier4Timer->AddEvent(TransformerEvent_Vector3(seconds, end));
    _bezier4Timer->SetCallback(nullptr, [onArrival = std::move(onArrival)](const TransformerEvent&) { onArrival(); });
    _bezier4Timer->OnPlay();
}

// The target is local zero, so the view must already be a child of its new cell.
void Item::SnapToCenterForSwap() {
    _isProcessing = true;
    GetNode().SetLocalScale(1);
    _swapTimer = MakeShared<Transformer_Vector3>(GetNode().LocalPosition());
    _swapTimer->AddEvent(TransformerEvent_Vector3(GameDefine::m_fMoveCenter_AfterSwap, Vec3(0)));
    _swapTimer->SetCallback(nullptr, [this](const TransformerEvent&) { OnCompleteSwap(); });
    _swapTimer->OnPlay();
}

void Item::OnCompleteSwap() {
    FreeOwnCell();
}

void Item::SetItemImageCenterPosition_Bazier_ForQuest(Vec3 start, Vec3 end, int questIndex) {
    constexpr float kSeconds = GameDefine::m_fQuestItem_MoveTime;
    // Has to come before the flight is set up, because it stops all motions and clears the busy
    // flag.
    SetItemDetailUIFalse();
    SetSelectMark(false);
    _isProcessing = true;
    StartCurve(start, end, kSeconds, [this, questIndex] { Wait_ForCreate_ForQuest(questIndex).Forget(); });
    // Grows from 0.5 to 1.5 at half time and shrinks to 1 on arrival, in step with the curve.
    _scaleTimer = MakeShared<Transformer_Scalar>(0.5f);
    _scaleTimer->AddEvent(TransformerEvent_Scalar(kSeconds / 2, 1.5f));
    _scaleTimer->AddEvent(TransformerEvent_Scalar(kSeconds, 1));
    _scaleTimer->OnPlay();
}

// Call it after the flight has started, since starting one clears the followed node. Positions are
// compared with the one stored here.
void Item::FollowTarget(Ref<Node> target) {
    _followedFrom = target->Position();
    _followedTarget = std::move(target);
}

// Blends the node's shift in over the flight: if it has moved by 40, the path is offset by 20 at
// half time and by the full 40 on arrival.
Vec3 Item::TargetDrift(double elapsed) const {
    if (!_followedTarget) return Vec3(0);
    return Lerp(Vec3(0), _followedTarget->Position() - _followedFrom,
                static_cast<float>(elapsed) / GameDefine::m_fQuestItem_MoveTime);
}

Task<> Item::Wait_ForCreate_ForQuest(int questIndex) {
    // Lets the Update whose timer reported the arrival finish before the view returns to the pool.
    co_await EndOfFrame();
    DeleteItemObject();
    Orders().CheckQuestItemMoveDone(questIndex);
}

void Item::SetMovingForTapReward(Vec3 start, Vec3 end, Action onArrival) {
    _isProcessing = true;
    SetSelectMark(false);
    SetItemTopLayer();
    GetNode().SetLocalScale(1).SetPosition(start);
    _itemAnimator->SetTrigger(ItemAnimKey::Create);
    TweenMove(GetNode(), end, kTapRewardSeconds).OnComplete([this, onArrival = std::move(onArrival)] {
        // The pool return comes last because it drops the record, which is thus still bound while
        // onArrival runs.
        FreeOwnCell();
        if (onArrival) onArrival();
        DeleteItemObject();
    });
}

}  // namespace game
