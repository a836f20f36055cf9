/*
 * Reads the rows of items with a limited number of uses, gives each row a weighted selector for
 * its products and finds rows by idx.
 */
#include "game/data/items/IngameItemDisposeInfo.h"

#include "game/data/TableLookup.h"
#include "game/data/reader/RowReader.h"

namespace game {

void IngameItemDisposeInfo::ParseRow(const RowReader& row) {
    Info info;
    info.key = row.Int("idx");
    // The first row of an idx wins; later ones are ignored.
    if (infos.Contains(info.key)) return;
    info.recharge_time = row.Ints("recharge_time");
    info.use_count = row.Int("use_count");
    info.created_items = row.Ints("created_items");
    info.created_item_weight = row.Ints("created_item_weight");
    info.created_selector = MakeItemSelector(info.created_items, info.created_item_weight);
    // An optional column: without it the field keeps -1.
    if (row.Has("destroy_next_idx")) info.destroy_next_idx = row.Int("destroy_next_idx");
    infos.Add(info.key, info);
}

void IngameItemDisposeInfo::ClearDatas() {
    infos.Clear();
}

Ptr<const IngameItemDisposeInfo::Info> IngameItemDisposeInfo::GetInfo(int idx) const {
    return infos.Find(idx);
}

}  // namespace game
