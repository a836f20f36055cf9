#pragma once

namespace game {

/// What a cell of the inventory screen stands for.
enum class InventorySlotType : int {
    /// The next place that a level opens.
    Lock = 0,
    /// The cheapest place for sale.
    PurchaseSlot = 1,
    /// A further place for sale.
    NoButton = 2,
    /// Unlocked, whether filled or not.
    Normal = 3,
    PurchaseItemSlot = 4,
};

}  // namespace game
