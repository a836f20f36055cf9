#pragma once

#include <string>
#include <vector>

#include "game/data/BaseInfo.h"

namespace game {

/// What a special item does to the item it is dropped on, and which items it accepts.
class IngameItemSpecialMerge : public BaseInfo {
public:
    struct Info : BaseDataInfo {
        /// A MergeType value.
        int merge_action_type = -1;
        /// Seconds for the skips, charges for a refill.
        int merge_action_value = -1;
        std::vector<int> black_list_idxes;
        std::vector<std::string> black_list_categories;
        std::vector<int> white_list_idxes;
        std::vector<std::string> white_list_categories;
    };

    IngameItemSpecialMerge() : BaseInfo("IngameItemSpecialMerge") {}
    void ClearDatas() override;

    Ptr<const Info> GetInfo(int idx) const;
    /// The first list with entries decides: allowed items, allowed categories, refused items, refused categories.
    bool CanUseSpecialMerge(int idx, int targetItemIndex) const;

    OrderedMap<int, Info> infos;

private:
    void ParseRow(const RowReader& row) override;
};

}  // namespace game
