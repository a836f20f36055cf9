#pragma once

#include <cstdint>
#include <vector>

#include "engine/base/Ptr.h"
#include "game/core/Prelude.h"
#include "game/player/records/SlotDataItem.h"

namespace game {

/// A stored item and the moment it was stored.
struct InventorySlotItem {
    Shared<SlotDataItem> slotDataItem = MakeShared<SlotDataItem>();
    std::int64_t AddedTick = 0;
};

/// The saved inventory. Its capacity is the number of open slots.
struct InventoryDataItem {
    std::vector<int> OpenInventoryTableSlotIndex;
    std::vector<InventorySlotItem> InventoryWithItem;
    /// Prices of the slots that can be bought now. Not saved.
    std::vector<int> RemainInventorySlotJewelCount;
};

}  // namespace game
