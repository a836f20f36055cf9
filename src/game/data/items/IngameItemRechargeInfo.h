#pragma once

#include <vector>

#include "game/data/BaseInfo.h"
#include "game/data/ItemSelector.h"

namespace game {

/// What generators and self-producers make, and how their charges come back.
class IngameItemRechargeInfo : public BaseInfo {
public:
    struct Info : BaseDataInfo {
        int recharge_sec = -1;
        int recharge_max_value = -1;
        int cooltime = -1;
        std::vector<int> created_items;
        std::vector<int> created_item_weight;
        Shared<ItemSelector> created_selector;
        /// How much sooner it recharges for an ad, in seconds.
        int ad_skip_value = -1;
    };

    IngameItemRechargeInfo() : BaseInfo("IngameItemRecharge") {}
    void ClearDatas() override;

    Ptr<const Info> GetInfo(int idx) const;

    OrderedMap<int, Info> infos;

private:
    void ParseRow(const RowReader& row) override;
};

}  // namespace game
