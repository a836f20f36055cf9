// What the rest of the game asks the world to build.
#pragma once

#include "game/core/Prelude.h"

namespace game {

class UIManager;

void RegisterWorldTemplates();
/// The map with its areas, cats, quest mark and camera.
void BuildWorld(Node& root);
/// Gives a node of the HUD that fills the screen its HousingQuestButtonManage and the two buttons.
void AddHousingQuestButtons(Node& root);
void AddWorldPopups(UIManager& manager);

}  // namespace game
