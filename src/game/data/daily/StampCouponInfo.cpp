/*
 * Maps a running stamp number to a group and a place within it, and finds the matching reward row.
 * GetDetailedIdx places the stamp with that number, while GetTodayRewardDetailedInfo places the
 * one after it and starts over at group 1 past the last group.
 */
#include "game/data/daily/StampCouponInfo.h"

#include "game/data/TableLookup.h"
#include "game/data/reader/RowReader.h"

namespace game {

void StampCouponInfo::ParseRow(const RowReader& row) {
    Info info;
    info.key = info.idx = row.Int("idx");
    info.coupon_group = row.Int("coupon_group");
    info.coupon_order = row.Int("coupon_order");
    info.reward_type = Cells::ParseEnumArr<RewardType>(row.Raw("reward_type"));
    info.reward_item_idx = row.Ints("reward_item_idx");
    info.reward_amount = row.Ints("reward_amount");
    row.AddUnique(infos, "idx", info.key, info);
}

void StampCouponInfo::ClearDatas() {
    infos.Clear();
}

std::vector<Ptr<const StampCouponInfo::Info>> StampCouponInfo::GetWeeklyRewardInfos(int group) const {
    return RowsWhere(infos, [group](const Info& stamp) { return stamp.coupon_group == group; });
}

// If there were 4 groups of 7 stamps, 6 would give {1, 7}, 7 would give {2, 1} and 28 would wrap
// to {1, 1}.
std::pair<int, int> StampCouponInfo::GetTodayRewardDetailedInfo(int source) const {
    if (source == 0) return {1, 1};
    const int fullGroups = source / kStampsPerGroup;
    return {fullGroups < LastGroup() ? fullGroups + 1 : 1, source % kStampsPerGroup + 1};
}

int StampCouponInfo::GetMaxCouponIdx() const {
    return LastGroup() * kStampsPerGroup;
}

std::pair<int, int> StampCouponInfo::GetDetailedIdx(int source) const {
    const int fullGroups = source / kStampsPerGroup;
    const int rest = source % kStampsPerGroup;
    // The last stamp of a group has remainder 0 but still belongs to that group: with groups of 7,
    // stamp 7 is {1, 7}, not {2, 0}.
    if (source != 0 && rest == 0) return {fullGroups, kStampsPerGroup};
    return {fullGroups + 1, rest};
}

Ptr<const StampCouponInfo::Info> StampCouponInfo::GetInfo(int attendanceRewardIdx) const {
    const auto place = GetDetailedIdx(attendanceRewardIdx);
    return FirstRowWhere(infos,
                         [&](const Info& stamp) { return std::pair(stamp.coupon_group, stamp.coupon_order) == place; });
}

int StampCouponInfo::LastGroup() const {
    return MaxOf(infos, &Info::coupon_group);
}

}  // namespace game
