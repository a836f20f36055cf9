/*
 * Plays clips on numbered tracks and blends the bones when a clip changes. Update moves the front
 * entry of each track's queue and passes on to the next; Apply resets the skeleton, lays the
 * tracks over it in ascending order and mixes in the pose from before the change. Apply also saves
 * its result, from which the next BeginMix starts, so both are needed every frame, Update first.
 */
#include "engine/animation/skeleton/AnimationState.h"

#include <fmt/format.h>

namespace engine {
namespace {

constexpr float kMixSeconds = 0.15f;

BonePose Mix(const BonePose& from, const BonePose& to, float t) {
    return {Lerp(from.offset, to.offset, t), Lerp(from.degrees, to.degrees, t), Lerp(from.scale, to.scale, t)};
}

}  // namespace

TrackEntry AnimationState::MakeEntry(std::string_view name, bool loop) const {
    const Ptr<const SkeletonClip> clip = data_->FindAnimation(name);
    if (!clip) throw std::invalid_argument(fmt::format("The rig has no animation '{}'", name));
    return {clip, loop};
}

void AnimationState::SetAnimation(int track, std::string_view name, bool loop) {
    // Made before the track is touched, so an unknown name throws and leaves the old queue
    // playing.
    const TrackEntry entry = MakeEntry(name, loop);
    tracks_[track] = {entry};
    BeginMix();
}

void AnimationState::AddAnimation(int track, std::string_view name, bool loop) {
    const auto queue = tracks_.find(track);
    if (queue == tracks_.end()) return SetAnimation(track, name, loop);
    queue->second.push_back(MakeEntry(name, loop));
}

std::optional<TrackEntry> AnimationState::GetCurrent(int track) const {
    const auto queue = tracks_.find(track);
    if (queue == tracks_.end()) return std::nullopt;
    return queue->second.front();
}

std::string_view AnimationState::CurrentName(int track) const {
    const std::optional<TrackEntry> entry = GetCurrent(track);
    return entry ? std::string_view(entry->animation->name) : std::string_view();
}

// The saved pose may itself be half mixed, so a change during a mix doesn't jump. Before the first
// Apply it is empty and nothing is mixed.
void AnimationState::BeginMix() {
    mixedFrom_ = lastPose_;
    mixTime_ = 0;
}

void AnimationState::Update(float seconds) {
    mixTime_ = std::min(mixTime_ + seconds, kMixSeconds);
    for (auto& [track, queue] : tracks_) {
        queue.front().time += seconds;
        while (queue.size() > 1 && queue.front().IsComplete()) {
            // A clip of 1 second that reaches 1.04 hands 0.04 to its successor. One that ended
            // long ago hands over no more than this frame's time.
            const float overrun = std::min(seconds, queue.front().time - queue.front().animation->duration);
            queue.pop_front();
            queue.front().time = overrun;
            BeginMix();
        }
        // A loop is kept within its second lap, so that it loses no precision in hours of play.
        TrackEntry& entry = queue.front();
        const float duration = entry.animation->duration;
        // With duration 2, time 4.5 becomes 2.5, not 0.5, so IsComplete stays true and a clip
        // queued later can still follow.
        if (entry.time >= 2 * duration) entry.time = duration + std::fmod(entry.time, duration);
    }
}

void AnimationState::Apply(Skeleton& skeleton) {
    skeleton.SetBonesToSetupPose();
    skeleton.SetSlotsToSetupPose();
    for (const auto& [track, queue] : tracks_) {
        const TrackEntry& entry = queue.front();
        const float duration = entry.animation->duration;
        entry.animation->Apply(skeleton, entry.loop ? std::fmod(entry.time, duration) : std::min(entry.time, duration));
    }
    if (mixTime_ < kMixSeconds) {
        // Only bones are mixed; slots switch at once.
        for (int bone = 0; bone < std::ssize(mixedFrom_); ++bone) {
            skeleton.Bone(bone) = Mix(mixedFrom_[bone], skeleton.Bone(bone), mixTime_ / kMixSeconds);
        }
    }
    lastPose_ = skeleton.Pose();
}

}  // namespace engine
