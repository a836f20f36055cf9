/*
 * Loads the star goals by idx, looks them up one at a time and reports the largest idx.
 */
#include "game/data/progress/OutGameQuestWaveInfo.h"

#include "game/data/TableLookup.h"
#include "game/data/reader/RowReader.h"

namespace game {

void OutGameQuestWaveInfo::ParseRow(const RowReader& row) {
    Info info;
    // Both fields hold the same number; GetLastIndex compares key.
    info.key = info.idx = row.Int("idx");
    info.need_count = row.Int("need_count");
    info.reward_jewel = row.Int("reward_jewel");
    info.reward_energy = row.Int("reward_energy");
    info.reward_item = row.Int("reward_item");
    info.reward_skip = row.Int("reward_skip");
    // AddUnique deals with a repeated idx, so there is no Contains test before the fields are
    // read.
    row.AddUnique(infos, "idx", info.key, info);
}

void OutGameQuestWaveInfo::ClearDatas() {
    infos.Clear();
}

Ptr<const OutGameQuestWaveInfo::Info> OutGameQuestWaveInfo::GetInfo(int idx) const {
    return infos.Find(idx);
}

int OutGameQuestWaveInfo::GetLastIndex() const {
    return MaxOf(infos, &Info::key);
}

}  // namespace game
