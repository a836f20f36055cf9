#pragma once

#include "game/core/Prelude.h"

namespace game {

/// Lays out the in-game scene: its canvases from the bottom up, each filled by the folder that owns it.
void BuildInGameScene(Node& root);

}  // namespace game
