/*
 * Reads the table row by row into infos, keyed by idx, and serves lookups from that map until
 * ClearDatas empties it.
 */
#include "game/data/items/IngameItemRechargeInfo.h"

#include "game/data/TableLookup.h"
#include "game/data/reader/RowReader.h"

namespace game {

void IngameItemRechargeInfo::ParseRow(const RowReader& row) {
    Info info;
    info.key = row.Int("idx");
    // The first row for an idx stays; a later one is dropped without a log entry.
    if (infos.Contains(info.key)) return;
    info.recharge_sec = row.Int("recharge_sec");
    info.recharge_max_value = row.Int("recharge_max_value");
    info.cooltime = row.Int("cooltime");
    info.created_items = row.Ints("created_items");
    info.created_item_weight = row.Ints("created_item_weight");
    // Built from the two lists read just above, so it has to come after both.
    info.created_selector = MakeItemSelector(info.created_items, info.created_item_weight);
    info.ad_skip_value = row.Int("ad_skip_value");
    infos.Add(info.key, info);
}

void IngameItemRechargeInfo::ClearDatas() {
    infos.Clear();
}

Ptr<const IngameItemRechargeInfo::Info> IngameItemRechargeInfo::GetInfo(int idx) const {
    return infos.Find(idx);
}

}  // namespace game
