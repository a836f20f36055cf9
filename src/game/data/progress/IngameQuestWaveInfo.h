#pragma once

#include <vector>

#include "game/data/BaseInfo.h"

namespace game {

/// The waves in which orders arrive, numbered from 1 without gaps.
class IngameQuestWaveInfo : public BaseInfo {
public:
    struct Info : BaseDataInfo {
        int board_idx = -1;
        int next_wave_idx = -1;
        /// How many of the wave's orders are on show at once.
        int max_quest_count = -1;
        std::vector<int> reward_items;
    };

    IngameQuestWaveInfo() : BaseInfo("IngameQuestWave") {}
    void ClearDatas() override;

    /// Logs an error for an unknown wave.
    Ptr<const Info> GetInfo(int idx) const;
    /// The most orders that any wave shows at once. Throws on an empty table.
    int GetMaxQuestCount() const;

    OrderedMap<int, Info> infos;

private:
    void ParseRow(const RowReader& row) override;
};

}  // namespace game
