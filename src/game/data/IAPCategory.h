#pragma once

namespace game {

/// The kinds of product sold through the app stores.
enum class IAPCategory : int {
    None = 0,
    SeasonPass = 1,
    BoardExpand = 2,
    ADRemove = 3,
    Package = 4,
    Jewel = 5,
    JewelDouble = 6,
    Cycle = 7,
    LevelPass = 8,
    StarterPackage = 9,
};

}  // namespace game
