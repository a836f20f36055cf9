/*
 * Keeps the world rows by idx, the key that GetInfo takes; the name key and prefab name are stored
 * as texts.
 */
#include "game/data/story/WorldInfo.h"

#include "game/data/TableLookup.h"
#include "game/data/reader/RowReader.h"

namespace game {

void WorldInfo::ParseRow(const RowReader& row) {
    Info info;
    info.key = info.idx = row.Int("idx");
    info.name_key = row.Text("name_key");
    info.prefab_name = row.Text("prefab_name");
    row.AddUnique(infos, "idx", info.key, info);
}

void WorldInfo::ClearDatas() {
    infos.Clear();
}

Ptr<const WorldInfo::Info> WorldInfo::GetInfo(int idx) const {
    return infos.Find(idx);
}

}  // namespace game
