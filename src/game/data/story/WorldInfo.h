/*
 * Holds the worlds in a map by idx, which ParseRow fills, GetInfo searches and ClearDatas empties.
 */
#pragma once

#include <string>

#include "game/data/BaseInfo.h"

namespace game {

/// The worlds that can be restored.
class WorldInfo : public BaseInfo {
public:
    struct Info : BaseDataInfo {
        // Also the row's key; -1 until ParseRow has read it.
        int idx = -1;
        std::string name_key;
        std::string prefab_name;
    };

    WorldInfo() : BaseInfo("World") {}
    void ClearDatas() override;

    Ptr<const Info> GetInfo(int idx) const;

    OrderedMap<int, Info> infos;

private:
    void ParseRow(const RowReader& row) override;
};

}  // namespace game
