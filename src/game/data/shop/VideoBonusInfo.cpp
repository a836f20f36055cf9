/*
 * Keeps the bonus video rows by idx and answers for one step or for the highest step there is.
 */
#include "game/data/shop/VideoBonusInfo.h"

#include "game/data/TableLookup.h"
#include "game/data/reader/RowReader.h"

namespace game {

void VideoBonusInfo::ParseRow(const RowReader& row) {
    Info info;
    info.key = info.idx = row.Int("idx");
    info.reward_type = row.Number<RewardType>("reward_type");
    info.reward_id = row.Int("reward_id");
    info.reward_count = row.Int("reward_count");
    info.cool_time = row.Int("cool_time");
    row.AddUnique(infos, "idx", info.key, info);
}

void VideoBonusInfo::ClearDatas() {
    infos.Clear();
}

Ptr<const VideoBonusInfo::Info> VideoBonusInfo::GetInfo(int idx) const {
    return infos.Find(idx);
}

int VideoBonusInfo::GetMaxIndex() const {
    // Takes the largest key, not the row count: steps 1, 2 and 4 give 4. The empty table is
    // answered first, as it has no largest key.
    return infos.empty() ? 0 : MaxOf(infos, &Info::key);
}

}  // namespace game
