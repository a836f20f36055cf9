#pragma once

#include <string>
#include <vector>

#include "game/data/BaseInfo.h"

namespace game {

/// The player's levels: the experience needed to leave each, and its free and level-pass rewards.
class UserLevelInfo : public BaseInfo {
public:
    struct Info : BaseDataInfo {
        int need_exp = -1;
        int free_reward_energy = -1;
        /// ItemStack texts.
        std::vector<std::string> free_reward_items;
        int levelpass_reward_jewel = -1;
        int levelpass_reward_energy = -1;
        /// An ItemStack text.
        std::string levelpass_reward_item;
    };

    UserLevelInfo() : BaseInfo("UserLevel") {}
    void ClearDatas() override;

    /// Logs an error for an unknown level.
    Ptr<const Info> GetInfo(int level) const;
    int GetUserLevelInfoCount() const;
    /// Item index to count; empty for an unknown level or one without free items.
    OrderedMap<int, int> GetFreeRewardsByLevel(int level) const;
    /// Item index to count; empty for an unknown level.
    OrderedMap<int, int> GetPremiumRewardsByLevel(int level) const;
    int GetFreeRewardEnergyCount_byUserLevel(int level) const;
    /// Two numbers: the level that a total of experience reaches, and the experience within that level.
    std::vector<int> GetUserLevel_byEXPAmount(int nEXP) const;

    OrderedMap<int, Info> infos;

private:
    void ParseRow(const RowReader& row) override;
};

}  // namespace game
