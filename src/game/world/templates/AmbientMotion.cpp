/*
 * Gives a map piece an endless motion computed from the time alone. AddAmbientMotion remembers the
 * place and scale at rest, turns the Animator's time into a fraction of the loop and applies the
 * offset, scale and angle that PoseAt returns for it. Nothing accumulates from frame to frame, so
 * a piece cannot wander off.
 */
#include "game/world/templates/AmbientMotion.h"

#include <cmath>

#include "engine/animation/Animator.h"

namespace game {
namespace {

using MapLayout::Motion;

/// Relative to the piece at rest.
struct Pose {
    Vec2 offset{0, 0};
    Vec2 scale{1, 1};
    float degrees = 0;
};

float LoopSeconds(Motion motion) {
    switch (motion) {
        case Motion::Flicker: return 1.4f;
        case Motion::Puff:
        case Motion::Glint: return 3;
        case Motion::Buzz:
        case Motion::Float: return 4;
        case Motion::Still:
        case Motion::Sway: return 5;
        case Motion::Fall:
        case Motion::Spin: return 9;
        case Motion::Flutter: return 16;
        case Motion::Swim: return 26;
        case Motion::Drift: return 70;
    }
    // Not zero, because AddAmbientMotion divides by the result.
    return 1;
}

/// `t` is the fraction of the loop.
Pose PoseAt(Motion motion, float t) {
    // The shift is in turns, so 0.25 gives a cosine. Cycles must be whole numbers, or the pose
    // would jump where the loop closes.
    const auto wave = [t](float cycles, float shift = 0) { return std::sin(2 * kPi * (t * cycles + shift)); };
    // Pictures face left, and `wave(1)` carries them to the right while its slope is positive.
    const float facing = std::clamp(-8 * wave(1, 0.25f), -1.0f, 1.0f);
    // Runs from 0 through 1 and back to 0. Puff, Glint and Fall end away from where they began,
    // and scaling by this hides their jump back to the start.
    const float swell = std::sin(kPi * t);
    switch (motion) {
        case Motion::Still: return {};
        case Motion::Sway: return {.degrees = 1.1f * wave(1)};
        case Motion::Spin: return {.degrees = -360 * t};
        case Motion::Float: return {.offset = {0, 0.04f * wave(1)}, .degrees = 1.5f * wave(1, 0.25f)};
        // A turn takes about 4% of the loop, while the cosine crosses from 1/8 to -1/8: roughly
        // one second of Swim's 26.
        case Motion::Swim: return {.offset = {0.8f * wave(1), 0.02f * wave(12)}, .scale = {facing, 1}};
        case Motion::Flutter:
            return {{1.4f * wave(1), 0.5f * wave(2) + 0.08f * wave(17)},
                    {0.65f + 0.35f * wave(64), 1},
                    -25 * wave(1, 0.25f)};
        case Motion::Buzz: return {.offset = {0.5f * wave(1), 0.18f * wave(2)}, .scale = {facing, 1}};
        // Rounding can push the sine just below zero at the end of the loop, and its root would
        // then be NaN.
        case Motion::Puff: return {{0.3f * t * t, t}, Vec2(std::sqrt(std::max(swell, 0.0f)) * (0.5f + t)), 60 * t};
        case Motion::Glint: return {.offset = {-0.3f * t, 0}, .scale = Vec2(swell)};
        case Motion::Flicker: return {.scale = {1 + 0.04f * wave(2), 1 + 0.06f * wave(3)}, .degrees = 2 * wave(1)};
        // Full size is reached once swell passes 0.25, at about 8% of the loop, and held until
        // about 92%.
        case Motion::Fall: return {{t + 0.25f * wave(3), -2.4f * t}, Vec2(std::min(4 * swell, 1.0f)), 50 * wave(3)};
        case Motion::Drift: return {.offset = {1.5f * wave(1), 0}};
    }
    return {};
}

}  // namespace

void AddAmbientMotion(Node& node, Motion motion) {
    if (motion == Motion::Still) return;
    const Vec2 home(node.LocalPosition()), scale(node.LocalScale());
    const float seconds = LoopSeconds(motion);
    // The absolute value keeps fmod from returning a negative fraction. A piece at (2, 1) gets
    // 14.62 + 3.17 = 17.79 and so starts 79% into its loop.
    const float phase = std::abs(home.x * 7.31f + home.y * 3.17f);
    node.Add<Animator>().AddState("Ambient", seconds).Loop().Pose(node, [=, &node](float time) {
        const Pose pose = PoseAt(motion, std::fmod(time / seconds + phase, 1.0f));
        // Place and scale build on the values at rest, but depth and rotation are overwritten on
        // each update.
        node.SetLocalPosition({home + pose.offset, 0})
            .SetLocalScale({scale * pose.scale, 1})
            .SetLocalRotation(pose.degrees);
    });
}

}  // namespace game
