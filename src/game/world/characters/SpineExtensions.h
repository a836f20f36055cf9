#pragma once

#include <string_view>

#include "engine/animation/skeleton/AnimationState.h"
#include "game/core/Prelude.h"

namespace game::SpineExtensions {

/// Plays an animation once and then takes up the interrupted loop again, or idles when there was none.
/// Without `loopingOnly`, an unfinished one-shot is taken up again as well.
void InsertAnimation(AnimationState& state, int trackIndex, std::string_view animationName, bool loopingOnly);

}  // namespace game::SpineExtensions
