#pragma once

namespace game {

/// Loads a scene that shows the engine at work: a world sprite, a scrolling list, outlined text in four scripts, and a
/// button that opens an animated popup with particles. Each tap on a row or the button is counted in the device store,
/// under the node's name.
void LoadSampleScene();

}  // namespace game
