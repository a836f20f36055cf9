#pragma once

#include "game/data/BaseInfo.h"

namespace game {

/// The star goals that housing quests fill, and what each pays.
class OutGameQuestWaveInfo : public BaseInfo {
public:
    struct Info : BaseDataInfo {
        int idx = -1;
        int need_count = -1;
        int reward_jewel = -1;
        int reward_energy = -1;
        int reward_item = -1;
        /// Cooking boosts.
        int reward_skip = -1;
    };

    OutGameQuestWaveInfo() : BaseInfo("OutGameQuestWave") {}
    void ClearDatas() override;

    Ptr<const Info> GetInfo(int idx) const;
    /// Throws on an empty table.
    int GetLastIndex() const;

    OrderedMap<int, Info> infos;

private:
    void ParseRow(const RowReader& row) override;
};

}  // namespace game
