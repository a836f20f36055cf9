#pragma once

#include "game/data/BaseInfo.h"

namespace game {

/// A shop section that sells the same item in each of its slots every period.
class ShopFixedSlotInfo : public BaseInfo {
public:
    struct Info : BaseDataInfo {
        int slot = -1;
        int reward_idx = -1;
        /// Purchases allowed in one period.
        int limit_count = -1;
    };

    void ClearDatas() override;

    Ptr<const Info> GetInfo_bySlot(int nSlot) const;
    const OrderedMap<int, Info>& GetAllInfo() const { return infos; }

    OrderedMap<int, Info> infos;

protected:
    using BaseInfo::BaseInfo;

private:
    void ParseRow(const RowReader& row) override;
};

/// The shop's chests.
class ShopItemChestInfo : public ShopFixedSlotInfo {
public:
    ShopItemChestInfo() : ShopFixedSlotInfo("ShopItemChest") {}
};

/// The shop's magic cards.
class ShopItemMagicCardInfo : public ShopFixedSlotInfo {
public:
    ShopItemMagicCardInfo() : ShopFixedSlotInfo("ShopItemMagicCard") {}
};

}  // namespace game
