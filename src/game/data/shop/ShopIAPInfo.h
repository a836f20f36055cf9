#pragma once

#include <string>
#include <vector>

#include "game/data/BaseInfo.h"
#include "game/data/IAPCategory.h"

namespace game {

/// Everything that is sold through the app stores.
class ShopIAPInfo : public BaseInfo {
public:
    struct Info : BaseDataInfo {
        int id = -1;
        IAPCategory category = IAPCategory::None;
        std::string product_id;
        std::string product_name;
        std::string banner_bg;
        std::string tag;
        int reward_jewel = -1;
        int reward_energy = -1;
        /// ItemStack texts.
        std::vector<std::string> reward_item_fixed;
        /// 2 adds items chosen for the player from `reward_item_select_list`.
        int reward_item_select_type = -1;
        /// ItemStack texts.
        std::vector<std::string> reward_item_select_list;
        int reward_item_select_count = -1;
        int limit_type = -1;
        int limit_count = -1;
        int start_level = -1;
        /// The purchase that unlocks this one; "-1" when it is on sale from the start.
        std::string pre_purchased_id;
        /// 0 never expires.
        int expire_hour = -1;
        std::string title;
        /// US dollars, as decimal text. Only the desktop store uses it; a real store knows its own prices.
        std::string price;
    };

    ShopIAPInfo() : BaseInfo("ShopIAP") {}
    void ClearDatas() override;

    std::vector<Ptr<const Info>> GetInfo_byIAPType(IAPCategory eType) const;
    Ptr<const Info> GetInfo_byProductID(const std::string& strProductID) const;
    Ptr<const Info> GetInfo_byIndex(int nIndex) const;
    const OrderedMap<int, Info>& GetAllInfo() const { return infos; }

    OrderedMap<int, Info> infos;
    OrderedMap<std::string, Ptr<const Info>> infos_byProductID;
    OrderedMap<IAPCategory, std::vector<Ptr<const Info>>> infos_byIAPType;

private:
    void ParseRow(const RowReader& row) override;
};

}  // namespace game
