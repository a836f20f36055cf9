#pragma once

#include <optional>
#include <vector>

#include "game/data/items/IngameItemInfo.h"
#include "game/player/records/SlotDataItem.h"

namespace game {

/// What the shown orders need besides dishes: the rows of each chain, highest level first.
using OrderItemsByCategory = IngameItemInfo::CategoryMap;

/// The slot indexes of two equal items. The first is never dust, so it can be dragged onto the second.
struct MergePair {
    int one = -1;
    int two = -1;
};

OrderItemsByCategory GroupOrderItems();

/// Picks a pair among these items: one that leads to something an order lacks, else one that clears dust, else any
/// that the orders can spare.
std::optional<MergePair> FindBestMergePair(const std::vector<Shared<SlotDataItem>>& items,
                                           const OrderItemsByCategory& orderItems);

}  // namespace game
