#pragma once

#include "game/core/Prelude.h"

namespace game {

class CutSceneManager;

/// Builds the frame, the bubbles, the choice, the article and the fade, all hidden, and hands them to the manager.
void AddCutSceneScreens(Node& root, CutSceneManager& manager);

}  // namespace game
