#pragma once

#include "game/core/Prelude.h"

namespace game {

void RegisterStoryTemplates();
/// The scene that is loaded on top of the game's for the opening story.
void BuildCutSceneScene(Node& root);
/// Adds the managers of the cafe's guests to the game's scene.
void AddCafeGuests(Node& root);

}  // namespace game
