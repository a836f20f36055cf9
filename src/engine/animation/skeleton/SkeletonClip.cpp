/*
 * Poses a skeleton for one moment by overwriting the keyed bone values and switching the keyed
 * slots.
 */
#include "engine/animation/skeleton/SkeletonClip.h"

#include "engine/animation/skeleton/Skeleton.h"

namespace engine {

void SkeletonClip::Apply(Skeleton& skeleton, float time) const {
    for (const auto& [bone, curve] : moves) skeleton.Bone(bone).offset = curve.Evaluate(time);
    for (const auto& [bone, curve] : turns) skeleton.Bone(bone).degrees = curve.Evaluate(time);
    for (const auto& [bone, curve] : scales) skeleton.Bone(bone).scale = curve.Evaluate(time);
    for (const auto& [slot, switches] : shows) {
        // Finds the first switch later than the time, so the one before it holds. With switches at
        // 0.5 and 1, time 0.7 takes the one at 0.5, and time 0.2 leaves the slot alone.
        const auto next = std::ranges::find_if(switches, [time](const auto& key) { return key.first > time; });
        if (next != switches.begin()) skeleton.SetAttachment(slot, std::prev(next)->second);
    }
}

}  // namespace engine
