#pragma once

#include <vector>

#include "game/data/BaseInfo.h"
#include "game/data/ItemSelector.h"

namespace game {

/// The shop's daily deals. Slots 1 to 3 sell ingredients, 2 and 3 preferring what an open order needs; slots 4 to 6
/// sell generator and tool parts. Only items that the player has already reached are offered.
class ShopItemDailyDealInfo : public BaseInfo {
public:
    struct Info : BaseDataInfo {
        int slot = -1;
        std::vector<int> reward_idx;
        int limit_count = -1;
    };

    ShopItemDailyDealInfo() : BaseInfo("ShopItemDailyDeal") {}
    void ClearDatas() override;

    Ptr<const Info> GetInfo_bySlot(int nSlot) const;
    /// Rebuilds both pools from the player's progress; call it before drawing a new set of deals.
    void UpdateDailyItemRate();
    /// Draws the slot's offer; -1 for an unknown slot, 0 when nothing can be offered.
    int GetItemIndex_bySlot(int slot);

    OrderedMap<int, Info> infos;
    OrderedMap<int, std::vector<int>> reward_idxTable;
    OrderedMap<int, std::vector<int>> reward_weightTable;

private:
    void ParseRow(const RowReader& row) override;
    ItemSelector BuildPool(int slot, const std::vector<int>& neededItems) const;

    ItemSelector rewarded_selector_Item;
    ItemSelector rewarded_selector_Tool;
};

}  // namespace game
