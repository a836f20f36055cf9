#pragma once

namespace game {

class InfoManager;

/// Connects every call that a lower layer makes upward. Comes before the player's state is loaded.
void WireLayers(InfoManager& player);

}  // namespace game
