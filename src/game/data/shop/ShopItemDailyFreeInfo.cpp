/*
 * Keeps the daily gift rows by slot; each row's weighted selector is built once at load, so
 * GetItemIndex only looks up the row and lets its selector draw.
 */
#include "game/data/shop/ShopItemDailyFreeInfo.h"

#include "game/data/TableLookup.h"
#include "game/data/reader/RowReader.h"

namespace game {

void ShopItemDailyFreeInfo::ParseRow(const RowReader& row) {
    Info info;
    info.key = info.slot = row.Int("slot");
    info.reward_idx = row.Ints("reward_idx");
    info.reward_weight = row.Ints("reward_weight");
    info.price_type = row.Int("price_type");
    info.limit_count = row.Int("limit_count");
    // Items and weights go to the selector together, so items alone are reported before it is
    // built. A row with neither passes, as a slot may be empty.
    if (!info.reward_idx.empty() && info.reward_weight.empty()) row.Fail("reward_weight", "the items need weights");
    info.rewarded_selector = MakeItemSelector(info.reward_idx, info.reward_weight);
    row.AddUnique(infos, "slot", info.key, info);
}

void ShopItemDailyFreeInfo::ClearDatas() {
    infos.Clear();
}

Ptr<const ShopItemDailyFreeInfo::Info> ShopItemDailyFreeInfo::GetInfo_bySlot(int slot) const {
    return infos.Find(slot);
}

int ShopItemDailyFreeInfo::GetItemIndex(int slot) const {
    const auto info = GetInfo_bySlot(slot);
    if (!info) return -1;
    return info->rewarded_selector ? info->rewarded_selector->SelectRandom(nullptr, false) : 0;
}

}  // namespace game
