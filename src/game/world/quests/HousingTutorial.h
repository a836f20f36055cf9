#pragma once

#include <optional>

#include "game/player/enums/TutorialType.h"

/// The tutorial walks the player through each of the first housing quests in two steps: opening the popup, and paying.
/// Both functions answer the step that is due for a quest, if one is.
namespace game::HousingTutorial {

std::optional<TutorialType> DueButtonStep(int questIndex);
std::optional<TutorialType> DuePopupStep(int questIndex);

}  // namespace game::HousingTutorial
