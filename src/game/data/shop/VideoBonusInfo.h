#pragma once

#include "game/core/RewardType.h"
#include "game/data/BaseInfo.h"

namespace game {

/// What each of a day's bonus videos pays. Steps count from 1.
class VideoBonusInfo : public BaseInfo {
public:
    struct Info : BaseDataInfo {
        int idx = -1;
        RewardType reward_type = RewardType::None;
        int reward_id = -1;
        int reward_count = -1;
        /// Seconds until the next ad may be watched.
        int cool_time = -1;
    };

    VideoBonusInfo() : BaseInfo("VideoBonus") {}
    void ClearDatas() override;

    Ptr<const Info> GetInfo(int idx) const;
    /// 0 for an empty table.
    int GetMaxIndex() const;

    OrderedMap<int, Info> infos;

private:
    void ParseRow(const RowReader& row) override;
};

}  // namespace game
