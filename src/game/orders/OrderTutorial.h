#pragma once

#include <functional>
#include <optional>
#include "game/player/enums/TutorialType.h"

namespace game {

/// The steps of the introduction that ask for the claim of one particular order.
namespace OrderTutorial {

/// The order whose reward is the first cooking tool.
inline constexpr int kCookerGiftOrder = 19;

/// The first claim step that is due and whose order is accepted.
std::optional<TutorialType> FindDueStep(const std::function<bool(int questIndex)>& accepts);
std::optional<TutorialType> FindDueStep(int questIndex);
/// No value for a step that claims no order.
std::optional<int> OrderOf(TutorialType step);

}  // namespace OrderTutorial

}  // namespace game
