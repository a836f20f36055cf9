#pragma once

#include <string>

#include "game/data/BaseInfo.h"

namespace game {

/// The ranges of levels whose level-pass rewards are sold together.
class UserLevelPassGroupInfo : public BaseInfo {
public:
    struct Info : BaseDataInfo {
        int start_level = -1;
        int end_level = -1;
        /// The ShopIAP id of the group's product, as decimal text.
        std::string iap_id;
    };

    UserLevelPassGroupInfo() : BaseInfo("UserLevelPassGroup") {}
    void ClearDatas() override;

    /// Logs an error for an unknown group.
    Ptr<const Info> GetInfo(int idx) const;
    /// -1 for a level outside every group.
    int GetGroupID_byLevel(int nLevel) const;
    const OrderedMap<int, Info>& GetInfos() const { return infos; }

    OrderedMap<int, Info> infos;
    OrderedMap<int, int> groupId_byLevel;

private:
    void ParseRow(const RowReader& row) override;
};

}  // namespace game
