#pragma once

#include <vector>

#include "game/data/BaseInfo.h"
#include "game/data/ItemSelector.h"

namespace game {

/// The shop's daily gifts: each slot draws one item a day.
class ShopItemDailyFreeInfo : public BaseInfo {
public:
    struct Info : BaseDataInfo {
        int slot = -1;
        std::vector<int> reward_idx;
        std::vector<int> reward_weight;
        Shared<ItemSelector> rewarded_selector;
        /// 1 is free, 2 costs an ad.
        int price_type = -1;
        int limit_count = -1;
    };

    ShopItemDailyFreeInfo() : BaseInfo("ShopItemDailyFree") {}
    void ClearDatas() override;

    Ptr<const Info> GetInfo_bySlot(int slot) const;
    /// One weighted draw; -1 for an unknown slot, 0 for a slot without items.
    int GetItemIndex(int slot) const;

    OrderedMap<int, Info> infos;

private:
    void ParseRow(const RowReader& row) override;
};

}  // namespace game
