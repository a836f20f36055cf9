#pragma once

#include <string>
#include <vector>

#include "game/data/BaseInfo.h"
#include "game/data/items/IngameItemChestInfo.h"
#include "game/data/items/IngameItemDisposeInfo.h"
#include "game/data/items/IngameItemRechargeInfo.h"
#include "game/data/items/IngameTabRewardInfo.h"

namespace game {

/// The catalogue of everything that can stand on the board. An item has a level within its category (a merge chain)
/// and takes its behaviour from the rows of other tables that it links to; a link of -1 means "none".
class IngameItemInfo : public BaseInfo {
public:
    struct Info : BaseDataInfo {
        std::string category;
        std::string name_key;
        std::string desc_key;
        std::string image;
        std::string tutorial_prefab;
        std::vector<int> available_boards;
        int level = -1;
        int merged_idx = -1;
        int splited_idx = -1;
        int recharge_idx = -1;
        int self_recharge_idx = -1;
        int dispose_idx = -1;
        int chest_idx = -1;
        int cooker_idx = -1;
        int tab_reward_idx = -1;
        int special_merge_idx = -1;
        bool store_inventory = false;
        int sell_gold_price = -1;
        bool sellnoti = false;
        int buy_jewel_price = -1;
        std::vector<int> source_item_idxes;
        std::vector<std::string> source_item_categories;
        std::string source_cooker_category;
        bool cooltime_skip_ads = false;
        int dusting_cost = -1;
        int bubble_cost = -1;
        bool bubble_cost_ads = false;
        /// In ten-thousandths.
        int bubble_probability = -1;
        int bubble_duration_sec = -1;
        int bubble_timeout_item = -1;
        std::vector<RewardType> collection_reward_type;
        std::vector<int> collection_reward_idx;
        std::vector<int> collection_reward_amount;

        /// In the current language.
        std::string Name() const;
        std::string Desc() const;
        int SellGoldPrice() const { return sell_gold_price; }

        Ptr<const IngameItemRechargeInfo::Info> CachedRechargeInfo() const;
        Ptr<const IngameItemRechargeInfo::Info> CachedSelfRechargeInfo() const;
        Ptr<const IngameItemDisposeInfo::Info> CachedDisposeInfo() const;
        Ptr<const IngameItemChestInfo::Info> CachedChestInfo() const;
        Ptr<const IngameTabRewardInfo::Info> CachedTabReward() const;

        bool is_create() const { return recharge_idx != -1; }
        bool is_self_create() const { return self_recharge_idx != -1; }
        int recharge_max_value() const;
        int recharge_self_max_value() const;
        /// Taps before the item is spent or has to rest.
        int TabMaxCount() const;
        int openned_time() const;
        /// Of the generator, disposable or chest row, whichever comes first.
        Shared<ItemSelector> created_selector() const;
        /// What to show as the item's products. A chest without fixed contents shows the select items found so far.
        std::vector<int> created_items() const;
        Shared<ItemSelector> self_created_selector() const;
        std::vector<int> self_created_items() const;
        RewardType used_reward_type() const;
        int used_reward_value() const;
        bool IsTabRewardObject() const { return used_reward_type() != RewardType::None; }
        /// Whether tapping uses the item up.
        bool IsTabAfterDestroyed() const { return dispose_idx != -1 || chest_idx != -1 || tab_reward_idx != -1; }
        /// What a spent disposable turns into, or -1.
        int TabChangeOtherObjectIndx() const;

    private:
        mutable Ptr<const IngameItemRechargeInfo::Info> m_recharge;
        mutable Ptr<const IngameItemRechargeInfo::Info> m_selfRecharge;
        mutable Ptr<const IngameItemDisposeInfo::Info> m_dispose;
        mutable Ptr<const IngameItemChestInfo::Info> m_chest;
        mutable Ptr<const IngameTabRewardInfo::Info> m_tabReward;
    };

    /// Items by ascending level.
    using ItemList = std::vector<Ptr<const Info>>;
    using CategoryMap = OrderedMap<std::string, ItemList>;

    /// The level from which generators and cooking tools work.
    static constexpr int kFirstWorkingLevel = 4;

    IngameItemInfo() : BaseInfo("IngameItem") {}
    void ClearDatas() override;

    /// Builds the category lists, once all rows are in.
    void ParseCategory();

    Ptr<const Info> GetInfo(int idx) const;
    Ptr<const Info> GetInfo(const std::string& category, int level) const;
    bool IsValidIndex(int idx) const;
    /// Empty for an unknown category.
    const ItemList& GetCategoryItems(const std::string& category) const;
    const CategoryMap& GetAllCategoryItems() const { return CategoryIngameItems; }
    /// The dishes that the tools of a category make; empty when there are none.
    const ItemList& GetCategoryCookerItems(const std::string& category) const;
    /// -1 for an unknown category.
    int GetMaxLevel_byCategory(const std::string& category) const;
    /// The chain's first working tool, if it has one. Throws for an unknown category.
    Ptr<const Info> GetCookerMinLevel(const std::string& category) const;
    /// Whether some level of the chain makes or cooks other items.
    bool IsCookerOrGenerator(const std::string& category) const;
    /// Whether the chain holds a generator or a cooking tool.
    bool IsCookerOrRechargeItem(const std::string& category) const;

    OrderedMap<int, Info> infos;
    CategoryMap CategoryIngameItems;
    CategoryMap CategoryCookerItems;
    OrderedMap<std::string, int> CategoryMaxItemLevel;

private:
    void ParseRow(const RowReader& row) override;
};

}  // namespace game
