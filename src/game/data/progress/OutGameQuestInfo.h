#pragma once

#include <string>
#include <vector>

#include "game/data/BaseInfo.h"

namespace game {

/// The housing quests: each restores one spot of an area for gold and names the quest that follows.
class OutGameQuestInfo : public BaseInfo {
public:
    struct Info : BaseDataInfo {
        int world = -1;
        int next_quest_idx = -1;
        std::string name_key;
        /// The area's name.
        std::string category;
        /// The price in gold.
        int need_count = -1;
        int reward_exp = -1;
        int reward_energy = -1;
        std::vector<int> reward_item_id;
        std::vector<int> reward_item_count;
        std::string footer;
        std::string sprite_key;
        int reward_star = -1;
        /// The position within the area, from 1.
        int order = -1;
    };

    OutGameQuestInfo() : BaseInfo("OutGameQuest") {}
    void ClearDatas() override;

    Ptr<const Info> GetInfo(int idx) const;
    Ptr<const Info> GetInfo(const std::string& category, int order) const;
    int GetQuestCountByCategory(const std::string& category) const;
    /// Throws on an empty table.
    int GetLastQuestIdx() const;

    OrderedMap<int, Info> infos;

private:
    void ParseRow(const RowReader& row) override;
};

}  // namespace game
