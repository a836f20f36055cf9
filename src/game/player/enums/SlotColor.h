#pragma once

namespace game {

/// What an item means to the shown orders, which decides how its cell is highlighted.
enum class SlotColor : int {
    None = 0,
    HalfClearQuest = 1,
    ClearQuest = 2,
    Ingredient = 3,
    CookDone = 4,
};

}  // namespace game
