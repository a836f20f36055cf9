/*
 * Drives one skeleton from one animation state.
 */
#include "engine/animation/skeleton/SkeletonPlayer.h"

#include "engine/animation/AnimationSystem.h"

namespace engine {

void SkeletonPlayer::SetAnimationName(std::string_view name) {
    // Setting the name that already plays must not start the loop again.
    if (AnimationName() != name) state_.SetAnimation(0, name, true);
}

void SkeletonPlayer::Advance(float seconds) {
    state_.Update(seconds);
    // Applied after the update, so the pose shows the new time.
    state_.Apply(skeleton_);
}

void SkeletonPlayer::PlayWhileActive(Component& self) {
    AnimationSystem::Add(self, [this](float seconds) { Advance(seconds); });
}

}  // namespace engine
