/*
 * Fills a map of shop slots from table rows, keyed by slot number, so a repeated slot fails the
 * load. A slot cell that is no integer reads as -1 and is stored under that key.
 */
#include "game/data/shop/ShopFixedSlotInfo.h"

#include "game/data/TableLookup.h"
#include "game/data/reader/RowReader.h"

namespace game {

void ShopFixedSlotInfo::ParseRow(const RowReader& row) {
    Info info;
    info.key = info.slot = row.Int("slot");
    info.reward_idx = row.Int("reward_idx");
    info.limit_count = row.Int("limit_count");
    row.AddUnique(infos, "slot", info.key, info);
}

void ShopFixedSlotInfo::ClearDatas() {
    infos.Clear();
}

Ptr<const ShopFixedSlotInfo::Info> ShopFixedSlotInfo::GetInfo_bySlot(int nSlot) const {
    return infos.Find(nSlot);
}

}  // namespace game
