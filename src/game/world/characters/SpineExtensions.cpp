/*
 * Replaces the track's current animation with a one-shot and queues what shall follow it.
 */
#include "game/world/characters/SpineExtensions.h"

#include "game/core/SpineConst.h"

namespace game::SpineExtensions {

void InsertAnimation(AnimationState& state, int trackIndex, std::string_view animationName, bool loopingOnly) {
    // Must be read before SetAnimation puts the new entry in its place.
    const std::optional<TrackEntry> interrupted = state.GetCurrent(trackIndex);
    state.SetAnimation(trackIndex, animationName, false);

    // An unfinished one-shot is queued again only when loopingOnly is false; a finished one gives
    // way to the idle loop in both cases.
    const bool resumes = interrupted && (interrupted->loop || (!loopingOnly && !interrupted->IsComplete()));
    if (resumes) {
        state.AddAnimation(trackIndex, interrupted->animation->name, interrupted->loop);
    } else {
        state.AddAnimation(0, SpineConst::AnimKey_Idle, true);
    }
}

}  // namespace game::SpineExtensions
