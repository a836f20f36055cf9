#pragma once

#include <string>

#include "engine/animation/skeleton/SkeletonAnimation.h"
#include "game/core/Prelude.h"

namespace game {

/// Seats or stands one guest of the cafe, and knows whether the guest stands for an order.
class CharacterBehaviour : public Component {
public:
    void Init() { _skeletonAnimation = GetComponent<SkeletonAnimation>(); }
    void Sit(Vec3 position, bool flip);
    void Idle(Vec3 position, bool flip);
    /// Plays it once, and then goes on sitting or standing.
    void PlayAnimation(const std::string& animName);
    void SetCurrentGuest(bool isCurrentGuest) { _isCurrentGuest = isCurrentGuest; }
    bool IsCurrentGuest() const { return _isCurrentGuest; }

protected:
    void Awake() override { Init(); }

private:
    void Pose(std::string_view animation, Vec3 position, bool flip);

    Ref<SkeletonAnimation> _skeletonAnimation;
    bool _isCurrentGuest = false;
};

}  // namespace game
