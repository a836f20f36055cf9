#pragma once

#include "game/core/RewardType.h"

namespace game {

/// Plays the sound of receiving a reward of this type, if sound has been set up.
void PlayRewardSound(RewardType type);

}  // namespace game
