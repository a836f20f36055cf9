#pragma once

#include <optional>

#include "game/orders/tutorial/TutorialLayout.h"
#include "game/player/enums/TutorialType.h"

/// What each tutorial step shows, and when it can. The hooks that start and complete the steps are spread over the
/// parts of the game that they teach.
namespace game::TutorialSteps {

/// Whether the screen that the step belongs to is out of sight for now: behind a popup, or in the other view.
bool MustWait(TutorialType step);
/// Has the bottom panel describe the item that the step is about, for the steps that need it.
void Prepare(TutorialType step);
/// From where things are now. No value when the step's target is missing or its action would be refused, so that the
/// overlay never insists on something that cannot be done.
std::optional<TutorialLayout> LayOut(TutorialType step);

}  // namespace game::TutorialSteps
