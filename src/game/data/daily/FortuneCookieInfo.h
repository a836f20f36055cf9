#pragma once

#include <string>

#include "game/core/RewardType.h"
#include "game/data/BaseInfo.h"
#include "game/data/ItemSelector.h"

namespace game {

/// What the daily fortune cookie can hold.
class FortuneCookieInfo : public BaseInfo {
public:
    struct Info : BaseDataInfo {
        int idx = -1;
        RewardType reward_type = RewardType::None;
        int reward_item_idx = -1;
        int reward_amount = -1;
        int weight = -1;
        /// A text key.
        std::string message;
    };

    FortuneCookieInfo() : BaseInfo("FortuneCookie") {}
    void ClearDatas() override;

    /// One draw by weight from the whole table.
    Ptr<const Info> GetRandomReward();
    /// Logs an error for an unknown reward.
    Ptr<const Info> GetInfo(int idx) const;

    OrderedMap<int, Info> infos;

private:
    void ParseRow(const RowReader& row) override;

    ItemSelector _availableRewards;
};

}  // namespace game
