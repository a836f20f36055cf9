/*
 * Sit and Idle both go through Pose, which starts a loop on track 0 and then sets place and
 * facing. PlayAnimation puts its one-shot on the same track and leaves both alone.
 */
#include "game/world/characters/CharacterBehaviour.h"

#include "game/core/SpineConst.h"
#include "game/world/characters/SpineExtensions.h"

namespace game {
namespace {

constexpr Vec3 kUnflippedSeatOffset{-0.8f, 0, 0};

}  // namespace

void CharacterBehaviour::Sit(Vec3 position, bool flip) {
    // For a seat at x 3, an unflipped guest is placed at 2.2 and a flipped one at 3.
    Pose(SpineConst::AnimKey_Sit, flip ? position : position + kUnflippedSeatOffset, flip);
}

void CharacterBehaviour::Idle(Vec3 position, bool flip) {
    Pose(SpineConst::AnimKey_Idle, position, flip);
}

void CharacterBehaviour::PlayAnimation(const std::string& animName) {
    SpineExtensions::InsertAnimation(_skeletonAnimation->State(), 0, animName, true);
}

void CharacterBehaviour::Pose(std::string_view animation, Vec3 position, bool flip) {
    _skeletonAnimation->State().SetAnimation(0, animation, true);
    Vec3 scale = GetNode().LocalScale();
    // Taking the absolute value first keeps the size and makes repeated calls harmless: -1.5
    // becomes 1.5 unflipped and stays -1.5 flipped.
    scale.x = flip ? -std::abs(scale.x) : std::abs(scale.x);
    GetNode().SetPosition(position).SetLocalScale(scale);
}

}  // namespace game
