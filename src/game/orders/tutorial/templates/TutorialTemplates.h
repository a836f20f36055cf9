#pragma once

// The layouts of the tutorial overlay and of the cooking picture story.
namespace game {

class UIManager;

void RegisterTutorialTemplates();
void AddCookerTutorialPopup(UIManager& manager);

}  // namespace game
