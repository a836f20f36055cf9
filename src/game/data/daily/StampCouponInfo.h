#pragma once

#include <utility>
#include <vector>

#include "game/core/RewardType.h"
#include "game/data/BaseInfo.h"

namespace game {

/// The attendance stamps: one coupon group is a week of seven.
class StampCouponInfo : public BaseInfo {
public:
    struct Info : BaseDataInfo {
        int idx = -1;
        int coupon_group = -1;
        int coupon_order = -1;
        std::vector<RewardType> reward_type;
        std::vector<int> reward_item_idx;
        std::vector<int> reward_amount;

        /// The item of a reward; -1 when the row lists none.
        int ItemAt(size_t reward) const { return reward < reward_item_idx.size() ? reward_item_idx[reward] : -1; }
    };

    static constexpr int kStampsPerGroup = 7;

    StampCouponInfo() : BaseInfo("StampCoupon") {}
    void ClearDatas() override;

    std::vector<Ptr<const Info>> GetWeeklyRewardInfos(int group) const;
    /// The (group, order) of the next stamp for a player who has taken `source` stamps in this cycle.
    std::pair<int, int> GetTodayRewardDetailedInfo(int source) const;
    /// The number of stamps in a full cycle. Throws on an empty table.
    int GetMaxCouponIdx() const;
    /// The (group, order) of a stamp counted from 1.
    std::pair<int, int> GetDetailedIdx(int source) const;
    /// A stamp counted from 1.
    Ptr<const Info> GetInfo(int attendanceRewardIdx) const;

    OrderedMap<int, Info> infos;

private:
    void ParseRow(const RowReader& row) override;
    int LastGroup() const;
};

}  // namespace game
