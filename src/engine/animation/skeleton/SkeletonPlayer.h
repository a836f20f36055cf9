#pragma once

#include "engine/animation/skeleton/AnimationState.h"
#include "engine/scene/Component.h"

namespace engine {

/// What the skeleton components of the world and of the canvas share: a skeleton and the animations that it plays.
/// Both are ready as soon as the component is added, and time passes only while it is active.
class SkeletonPlayer {
public:
    Skeleton& GetSkeleton() { return skeleton_; }
    const Skeleton& GetSkeleton() const { return skeleton_; }
    AnimationState& State() { return state_; }

    /// Of track 0; empty when it plays nothing.
    std::string_view AnimationName() const { return state_.CurrentName(0); }
    /// Loops this animation on track 0, unless it is playing already.
    void SetAnimationName(std::string_view name);
    /// Lets time pass and poses the skeleton.
    void Advance(float seconds);

protected:
    explicit SkeletonPlayer(const Shared<const SkeletonData>& data) : skeleton_(data), state_(data) {}
    ~SkeletonPlayer() = default;
    /// For OnEnable.
    void PlayWhileActive(Component& self);

private:
    Skeleton skeleton_;
    AnimationState state_;
};

}  // namespace engine
