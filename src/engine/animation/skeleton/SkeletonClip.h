#pragma once

#include <string>
#include <vector>

#include "engine/animation/Curve.h"

namespace engine {

class Skeleton;

/// One animation of a rig. Its values are relative to the set-up pose, and whatever it does not key stays there.
struct SkeletonClip {
    template <class T>
    struct BoneTrack {
        int bone;
        Curve<T> curve;
    };
    struct SlotTrack {
        int slot;
        /// Times in rising order, each with the attachment key that shows from then on.
        std::vector<std::pair<float, std::string>> switches;
    };

    std::string name;
    float duration = 0;
    std::vector<BoneTrack<Vec2>> moves, scales;
    std::vector<BoneTrack<float>> turns;
    std::vector<SlotTrack> shows;

    void Apply(Skeleton& skeleton, float time) const;
};

}  // namespace engine
