#pragma once

#include "game/world/templates/MapLayout.h"

namespace game {

/// Keeps a piece of the map moving around the place and the scale that it has now. Its colour is left to the spots'
/// fades. Pieces of one kind move out of step with each other.
void AddAmbientMotion(Node& node, MapLayout::Motion motion);

}  // namespace game
