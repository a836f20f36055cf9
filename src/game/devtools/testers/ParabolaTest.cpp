/*
 * Moves one object along a parabola, computed by hand in Update. CreatedMove fixes the start,
 * target, duration and height once, and Update derives each position from those and the elapsed
 * time, so shifting the end point in mid-flight changes nothing.
 */
#include "game/devtools/testers/ParabolaTest.h"

#include "game/board/ItemAnimKey.h"
#include "game/core/utils/GameObjectExtensions.h"

namespace game::devtools {
namespace {

using GameObjectExtensions::SafeSetActive;

/// The arc rises with the distance, over the first unit only.
constexpr float kLowestArc = 0.05f, kArcPerUnit = 0.15f;

}  // namespace

void ParabolaTest::Start() {
    originPos = MoveObject->GetNode().Position();
    SafeSetActive(MoveObject->GetNode(), false);
}

void ParabolaTest::ResetPosition() {
    SafeSetActive(MoveObject->GetNode().SetPosition(startPoint->Position()), false);
}

void ParabolaTest::Move() {
    if (!isMoving) CreatedMove(Vec2(endPoint->Position()));
}

void ParabolaTest::CreatedMove(Vec2 target) {
    isMoving = isPlayEffectEndMove = true;
    moveTimer = 0;
    totalMoveTime = createMoveTime;
    startPosition = MoveObject->GetNode().Position();
    targetPosition = {target, 0};
    // A throw of 0.4 units rises 0.4 * 0.15 + 0.05 = 0.11; from one unit on the rise stays at 0.2.
    height = std::min(glm::distance(Vec2(startPosition), target), 1.0f) * kArcPerUnit + kLowestArc;
    SafeSetActive(MoveObject->GetNode(), true);
    MoveObject->SetTrigger(ItemAnimKey::Create);
}

void ParabolaTest::Update() {
    updateTimer += Time::Delta();
    if (updateTimer > 1) updateTimer = 0;
    if (!isMoving) return;

    moveTimer += Time::Delta();
    // A duration of zero lands at once instead of dividing by zero.
    const float t = totalMoveTime > 0 ? Clamp01(moveTimer / totalMoveTime) : 1;
    // 4t(1 - t) is 0 at both ends and 1 at t = 0.5, so height is the rise over the straight line
    // at mid-flight.
    MoveObject->GetNode().SetPosition(Lerp(startPosition, targetPosition, t) + Vec3(0, 4 * height * t * (1 - t), 0));
    if (t == 1) isMoving = isPlayEffectEndMove = false;
}

}  // namespace game::devtools
