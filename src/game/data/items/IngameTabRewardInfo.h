#pragma once

#include "game/core/RewardType.h"
#include "game/data/BaseInfo.h"

namespace game {

/// What an item that is collected with a tap pays.
class IngameTabRewardInfo : public BaseInfo {
public:
    struct Info : BaseDataInfo {
        RewardType used_reward_type = RewardType::None;
        int used_reward_value = -1;
    };

    IngameTabRewardInfo() : BaseInfo("IngameItemTabReward") {}
    void ClearDatas() override;

    /// Logs an error for an unknown row.
    Ptr<const Info> GetInfo(int idx) const;

    OrderedMap<int, Info> infos;

private:
    void ParseRow(const RowReader& row) override;
};

}  // namespace game
