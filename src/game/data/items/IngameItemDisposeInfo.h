#pragma once

#include <vector>

#include "game/data/BaseInfo.h"
#include "game/data/ItemSelector.h"

namespace game {

/// Items that produce a fixed number of times and are then spent.
class IngameItemDisposeInfo : public BaseInfo {
public:
    struct Info : BaseDataInfo {
        std::vector<int> recharge_time;
        int use_count = -1;
        std::vector<int> created_items;
        std::vector<int> created_item_weight;
        Shared<ItemSelector> created_selector;
        /// The item left behind, or -1.
        int destroy_next_idx = -1;
    };

    IngameItemDisposeInfo() : BaseInfo("IngameItemDispose") {}
    void ClearDatas() override;

    Ptr<const Info> GetInfo(int idx) const;

    OrderedMap<int, Info> infos;

private:
    void ParseRow(const RowReader& row) override;
};

}  // namespace game
