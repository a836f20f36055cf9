#pragma once

#include <vector>

#include "game/data/BaseInfo.h"

namespace game {

/// The inventory's slots: the level at which each opens and, for those that are sold, the price.
class Inventory : public BaseInfo {
public:
    struct Info : BaseDataInfo {
        int need_level = -1;
        /// -1 when the level alone opens the slot.
        int jewel_cost = -1;
    };

    Inventory() : BaseInfo("Inventory") {}
    void ClearDatas() override;

    /// Logs an error for an unknown slot.
    Ptr<const Info> GetInfo(int slot) const;
    std::vector<int> GetInitInventorySlotIndexList() const;
    /// The slots that are free at this level.
    std::vector<int> GetOpenInventoryList(int level) const;
    /// The slots that can be bought at this level.
    std::vector<int> GetRemainSlot(const std::vector<int>& openSlots, int level) const;
    /// The first slot sold at this price, or -1.
    int GetSlotIndex_byJewelCount(int price) const;
    bool IsExistNextLevelInfo() const;
    /// The level of the first slot, in table order, that is above the player's level; -1 when none is.
    int GetExistNextLevel() const;

    OrderedMap<int, Info> infos;

private:
    void ParseRow(const RowReader& row) override;
};

}  // namespace game
