/*
 * Builds a weighted draw pool from two parallel lists.
 */
#include "game/data/ItemSelector.h"

namespace game {

Shared<ItemSelector> MakeItemSelector(const std::vector<int>& items, const std::vector<int>& weights) {
    if (items.empty()) return {};
    auto selector = MakeShared<ItemSelector>();
    // Items {7, 8} with weights {5} add 7 at 5 and 8 at 0.
    for (std::size_t i = 0; i < items.size(); ++i)
        selector->AddItem(items.at(i), i < weights.size() ? weights.at(i) : 0);
    return selector;
}

}  // namespace game
