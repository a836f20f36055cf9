#pragma once

#include "engine/animation/Animator.h"
#include "game/core/Prelude.h"

namespace game::devtools {

/// Throws an object along the low arc of a newly made item.
class ParabolaTest : public Component {
public:
    /// Hides the object at the start point.
    void ResetPosition();
    /// Throws it to the end point, unless it is in the air.
    void Move();
    void CreatedMove(Vec2 target);

    Ref<Animator> MoveObject;
    Ref<Node> startPoint, endPoint;
    float createMoveTime = 0.5f;
    /// Counts up to a second, again and again.
    float updateTimer = 1;

protected:
    void Start() override;
    void Update() override;

private:
    bool isMoving = false;
    bool isPlayEffectEndMove = false;
    float moveTimer = 0, totalMoveTime = 0;
    Vec3 startPosition{0}, targetPosition{0}, originPos{0};
    float height = 0;
};

}  // namespace game::devtools
