/*
 * Holds the cookie rewards in two forms: full rows by idx, and a pool of idx and weight for
 * drawing. ParseRow fills both, and a drawn idx is then looked up among the rows.
 */
#include "game/data/daily/FortuneCookieInfo.h"

#include "game/data/TableLookup.h"
#include "game/data/reader/RowReader.h"

namespace game {

void FortuneCookieInfo::ParseRow(const RowReader& row) {
    Info info;
    info.key = info.idx = row.Int("idx");
    info.reward_type = Cells::ParseEnum<RewardType>(row.Raw("reward_type"));
    info.reward_item_idx = row.Int("reward_item_idx");
    info.reward_amount = row.Int("reward_amount");
    info.weight = row.Int("weight");
    info.message = row.Text("message");
    row.AddUnique(infos, "idx", info.key, info);
    _availableRewards.AddItem(info.key, info.weight);
}

void FortuneCookieInfo::ClearDatas() {
    infos.Clear();
    // A pool left over from an earlier load could draw an idx that no longer has a row.
    _availableRewards.Clear();
}

Ptr<const FortuneCookieInfo::Info> FortuneCookieInfo::GetRandomReward() {
    return GetInfo(_availableRewards.SelectRandom(nullptr, false));
}

Ptr<const FortuneCookieInfo::Info> FortuneCookieInfo::GetInfo(int idx) const {
    return FindRowOrLog(infos, idx,
                        "<color=blue>{0}</color>에 해당하는 idx가 FortuneCookie 데이터에 존재하지 않습니다.");
}

}  // namespace game
