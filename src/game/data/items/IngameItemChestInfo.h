#pragma once

#include <vector>

#include "game/data/BaseInfo.h"
#include "game/data/ItemSelector.h"

namespace game {

/// Chests: how long they take to open and what they release.
class IngameItemChestInfo : public BaseInfo {
public:
    struct Info : BaseDataInfo {
        /// Seconds to open; 0 starts open.
        int openned_time = -1;
        bool skip_cost_ads = false;
        int use_count = -1;
        std::vector<int> created_items;
        std::vector<int> created_item_weight;
        Shared<ItemSelector> created_selector;
        /// Released only once the player has found them.
        std::vector<int> created_select_items;

        /// `created_items`, followed by those of `created_select_items` that the player has found by now.
        std::vector<int> CreatedItemsWithSelectItems() const;
    };

    IngameItemChestInfo() : BaseInfo("IngameItemChest") {}
    void ClearDatas() override;

    Ptr<const Info> GetInfo(int idx) const;
    /// A new pool of the found select items and the fixed items, all equally likely; empty for an unknown chest.
    Shared<ItemSelector> GetDynamicRandomItemSelector(int idx) const;

    OrderedMap<int, Info> infos;

private:
    void ParseRow(const RowReader& row) override;
};

}  // namespace game
