#pragma once

#include <optional>
#include <vector>

#include "game/data/BaseInfo.h"

namespace game {

/// The guests' orders, each belonging to one wave.
class IngameQuestInfo : public BaseInfo {
public:
    struct Info : BaseDataInfo {
        int wave_idx = -1;
        /// The guest's look, a CharacterPreset index.
        int guest_idx = -1;
        std::vector<int> need_item;
        std::vector<int> need_count;
        int reward_exp = -1;
        int reward_gold = -1;
        std::vector<int> reward_item_id;
        std::vector<int> reward_item_count;
        /// The total needed of each distinct item.
        OrderedMap<int, int> need_items_info;
    };

    IngameQuestInfo() : BaseInfo("IngameQuest") {}
    void ClearDatas() override;

    /// Logs an error for an unknown order.
    Ptr<const Info> GetInfo(int idx) const;
    /// In table order; no value for a wave without orders.
    std::optional<std::vector<int>> GetQuestIndexList_byWaveID(int waveID) const;
    /// The number of orders up to and including this wave.
    int GetBeforeQuestCount_byWaveID(int nWaveID) const;
    /// The experience of all orders that the player has filled.
    int GetQuestEXPAmount() const;

    OrderedMap<int, Info> infos;
    OrderedMap<int, std::vector<Ptr<const Info>>> infos_Wave_idx;

private:
    void ParseRow(const RowReader& row) override;
};

}  // namespace game
