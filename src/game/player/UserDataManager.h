#pragma once

#include "engine/scene/Component.h"
#include "game/core/Prelude.h"

namespace game {

/// Marks a scene's player-state object. It holds nothing: the state outlives the scenes, in InfoManager.
class UserDataManager : public Component {};

}  // namespace game
