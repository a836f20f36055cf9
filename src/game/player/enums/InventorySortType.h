#pragma once

namespace game {

/// The orders in which the inventory can list its items.
enum class InventorySortType : int {
    QuestTarget = 0,
    LastStoredTime = 1,
    Index = 2,
    Level = 3,
    Price = 4,
};

}  // namespace game
