#pragma once

#include <deque>
#include <map>
#include <string_view>

#include "engine/animation/skeleton/Skeleton.h"

namespace engine {

/// An animation on a track, playing or waiting for its turn.
struct TrackEntry {
    Ptr<const SkeletonClip> animation;
    bool loop = false;
    float time = 0;

    /// True once it has played to its end at least once.
    bool IsComplete() const { return time >= animation->duration; }
};

/// What a skeleton plays: on each track one animation and a queue behind it. Higher tracks win where they key the same
/// thing. A one-shot with nothing queued holds its last pose, and a change of animation eases out of the pose before.
class AnimationState {
public:
    explicit AnimationState(Shared<const SkeletonData> data) : data_(std::move(data)) {}

    /// Plays from the start and drops the track's queue. Throws for an unknown name, as does AddAnimation.
    void SetAnimation(int track, std::string_view name, bool loop);
    /// Follows when the animation before it has played through; at once on an empty track.
    void AddAnimation(int track, std::string_view name, bool loop);
    std::optional<TrackEntry> GetCurrent(int track) const;
    /// Empty when the track plays nothing.
    std::string_view CurrentName(int track) const;

    void Update(float seconds);
    void Apply(Skeleton& skeleton);

private:
    TrackEntry MakeEntry(std::string_view name, bool loop) const;
    void BeginMix();

    Shared<const SkeletonData> data_;
    /// The front of each queue is playing.
    std::map<int, std::deque<TrackEntry>> tracks_;
    std::vector<BonePose> lastPose_, mixedFrom_;
    float mixTime_ = 0;
};

}  // namespace engine
