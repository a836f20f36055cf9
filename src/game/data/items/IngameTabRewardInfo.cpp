/*
 * Loads the tap rewards into infos by idx and hands them out through a lookup that logs a miss.
 */
#include "game/data/items/IngameTabRewardInfo.h"

#include "game/data/TableLookup.h"
#include "game/data/reader/RowReader.h"

namespace game {

void IngameTabRewardInfo::ParseRow(const RowReader& row) {
    Info info;
    info.key = row.Int("idx");
    // A repeated idx keeps the first row and logs nothing.
    if (infos.Contains(info.key)) return;
    info.used_reward_type = Cells::ParseEnum<RewardType>(row.Raw("used_reward_type"));
    info.used_reward_value = row.Int("used_reward_value");
    infos.Add(info.key, info);
}

void IngameTabRewardInfo::ClearDatas() {
    infos.Clear();
}

Ptr<const IngameTabRewardInfo::Info> IngameTabRewardInfo::GetInfo(int idx) const {
    return FindRowOrLog(infos, idx, "dont exist ingameTabInfo, idx: {0}");
}

}  // namespace game
