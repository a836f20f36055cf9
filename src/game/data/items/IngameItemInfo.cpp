/*
 * Holds the item catalogue and works out an item's behaviour from the rows it links to in other
 * tables. Loading has two steps: ParseRow stores the items with their link numbers and tracks the
 * highest level per category, then ParseCategory groups the items into the sorted lists that the
 * category lookups read. Linked rows are fetched on first use by the Cached methods, so those
 * tables must be loaded by then. The accessors built on them fall back to 0, -1, None or an empty
 * result when there is no such row.
 */
#include "game/data/items/IngameItemInfo.h"

#include "engine/text/Localization.h"
#include "game/data/Metadata.h"
#include "game/data/TableLookup.h"
#include "game/data/reader/RowReader.h"

namespace game {

namespace {

using Info = IngameItemInfo::Info;

// A found row is kept in the item's mutable field and not looked up again, while a failed lookup
// leaves the cache empty and is tried again on the next call. Even const accessors therefore write
// to the item.
template <class Row, class Table>
Ptr<const Row> Linked(Ptr<const Row>& cache, const Table& table, int link) {
    if (!cache && link != -1) cache = table.GetInfo(link);
    return cache;
}

void ReadLinks(Info& info, const RowReader& row) {
    info.merged_idx = row.Int("merged_idx");
    info.splited_idx = row.Int("splited_idx");
    info.recharge_idx = row.Int("recharge_idx");
    info.self_recharge_idx = row.Int("self_recharge_idx");
    info.dispose_idx = row.Int("dispose_idx");
    info.chest_idx = row.Int("chest_idx");
    info.cooker_idx = row.Int("cooker_idx");
    info.tab_reward_idx = row.Int("tab_reward_idx");
    info.special_merge_idx = row.Int("special_merge_idx");
    info.source_item_idxes = row.Ints("source_item_idxes");
    info.source_item_categories = row.Texts("source_item_categories");
    info.source_cooker_category = row.Text("source_cooker_category");
}

void ReadTrade(Info& info, const RowReader& row) {
    info.store_inventory = row.Has("store_inventory") && row.Bool("store_inventory");
    info.sellnoti = row.Has("sellnoti") && row.Bool("sellnoti");
    info.sell_gold_price = row.Int("sell_gold_price");
    info.buy_jewel_price = row.Int("buy_jewel_price");
    info.cooltime_skip_ads = row.Bool("cooltime_skip_ads");
    info.dusting_cost = row.Int("dusting_cost");
    info.bubble_cost = row.Int("bubble_cost");
    info.bubble_cost_ads = row.Bool("bubble_cost_ads");
    info.bubble_probability = row.Int("bubble_probability");
    info.bubble_duration_sec = row.Int("bubble_duration_sec");
    info.bubble_timeout_item = row.Int("bubble_timeout_item");
}

void ReadCollectionReward(Info& info, const RowReader& row) {
    for (const int type : row.Ints("collection_reward_type")) {
        info.collection_reward_type.push_back(static_cast<RewardType>(type));
    }
    info.collection_reward_idx = row.Ints("collection_reward_idx");
    info.collection_reward_amount = row.Ints("collection_reward_amount");
}

// Items of equal level end up in no fixed order, since this sort is not stable. That concerns the
// dish lists above all, where several chains can meet under one tool category.
void SortByLevel(IngameItemInfo::CategoryMap& categories) {
    for (auto& [category, items] : categories) {
        std::ranges::sort(items, {}, [](const Ptr<const Info>& item) { return item->level; });
    }
}

}  // namespace

std::string Info::Name() const {
    return Localization::Get(name_key);
}

std::string Info::Desc() const {
    return Localization::Get(desc_key);
}

Ptr<const IngameItemRechargeInfo::Info> Info::CachedRechargeInfo() const {
    return Linked(m_recharge, Metadata::IngameItemRecharge, recharge_idx);
}

Ptr<const IngameItemRechargeInfo::Info> Info::CachedSelfRechargeInfo() const {
    return Linked(m_selfRecharge, Metadata::IngameItemRecharge, self_recharge_idx);
}

Ptr<const IngameItemDisposeInfo::Info> Info::CachedDisposeInfo() const {
    return Linked(m_dispose, Metadata::IngameItemDispose, dispose_idx);
}

Ptr<const IngameItemChestInfo::Info> Info::CachedChestInfo() const {
    return Linked(m_chest, Metadata::IngameItemChest, chest_idx);
}

Ptr<const IngameTabRewardInfo::Info> Info::CachedTabReward() const {
    return Linked(m_tabReward, Metadata::IngameTabReward, tab_reward_idx);
}

int Info::recharge_max_value() const {
    const auto generator = CachedRechargeInfo();
    return generator ? generator->recharge_max_value : 0;
}

int Info::recharge_self_max_value() const {
    const auto producer = CachedSelfRechargeInfo();
    return producer ? producer->recharge_max_value : 0;
}

// The first link that resolves decides: a generator with a maximum of 5 that also links to a chest
// with 3 uses gives 5. A tab reward counts as a single tap.
int Info::TabMaxCount() const {
    if (const auto generator = CachedRechargeInfo()) return generator->recharge_max_value;
    if (const auto disposable = CachedDisposeInfo()) return disposable->use_count;
    if (const auto chest = CachedChestInfo()) return chest->use_count;
    return CachedTabReward() ? 1 : 0;
}

int Info::openned_time() const {
    const auto chest = CachedChestInfo();
    return chest ? chest->openned_time : 0;
}

// The choice falls on the row, not on its selector: a chest without weights yields an unset
// selector, and nothing further is tried.
Shared<ItemSelector> Info::created_selector() const {
    if (const auto generator = CachedRechargeInfo()) return generator->created_selector;
    if (const auto disposable = CachedDisposeInfo()) return disposable->created_selector;
    if (const auto chest = CachedChestInfo()) return chest->created_selector;
    return {};
}

std::vector<int> Info::created_items() const {
    if (const auto generator = CachedRechargeInfo()) return generator->created_items;
    if (const auto disposable = CachedDisposeInfo()) return disposable->created_items;
    const auto chest = CachedChestInfo();
    if (!chest) return {};
    // CreatedItemsWithSelectItems is asked only when the fixed list is empty, so the result is
    // then just the found select items. The pool of GetDynamicRandomItemSelector differs, as it
    // mixes both lists.
    return chest->created_items.empty() ? chest->CreatedItemsWithSelectItems() : chest->created_items;
}

// The self-recharge link points into the same table as the generator link but is separate, so an
// item can have both.
Shared<ItemSelector> Info::self_created_selector() const {
    const auto producer = CachedSelfRechargeInfo();
    return producer ? producer->created_selector : Shared<ItemSelector>();
}

std::vector<int> Info::self_created_items() const {
    const auto producer = CachedSelfRechargeInfo();
    return producer ? producer->created_items : std::vector<int>();
}

RewardType Info::used_reward_type() const {
    const auto reward = CachedTabReward();
    return reward ? reward->used_reward_type : RewardType::None;
}

int Info::used_reward_value() const {
    const auto reward = CachedTabReward();
    return reward ? reward->used_reward_value : 0;
}

// -1 stands both for an item that is no disposable and for a disposable that leaves nothing.
int Info::TabChangeOtherObjectIndx() const {
    const auto disposable = CachedDisposeInfo();
    return disposable ? disposable->destroy_next_idx : -1;
}

void IngameItemInfo::ParseRow(const RowReader& row) {
    Info info;
    info.key = row.Int("idx");
    // Leaving here keeps a repeated row from raising the category's highest level below.
    if (infos.Contains(info.key)) return row.LogRepeatedKey(info.key);
    info.category = row.Text("category");
    info.name_key = row.Text("name_key");
    info.desc_key = row.Text("desc_key");
    info.image = row.Text("image");
    info.tutorial_prefab = row.Text("tutorial_prefab");
    info.available_boards = row.Ints("available_boards");
    info.level = row.Int("level");
    ReadLinks(info, row);
    ReadTrade(info, row);
    ReadCollectionReward(info, row);
    infos.Add(info.key, info);
    // The first item of a category is compared with its own level. Levels 3, 5 and 4 in turn give
    // 3, 5 and 5.
    const int highest = ValueOr(CategoryMaxItemLevel, info.category, info.level);
    CategoryMaxItemLevel.Set(info.category, std::max(highest, info.level));
}

void IngameItemInfo::ClearDatas() {
    infos.Clear();
    CategoryIngameItems.Clear();
    CategoryCookerItems.Clear();
    CategoryMaxItemLevel.Clear();
}

// Appends to the lists, so a second call without ClearDatas in between would enter every item
// twice.
void IngameItemInfo::ParseCategory() {
    for (const auto& item : AllRows(infos)) {
        CategoryIngameItems.GetOrAdd(item->category).push_back(item);
        CategoryCookerItems.GetOrAdd(item->source_cooker_category).push_back(item);
    }
    SortByLevel(CategoryIngameItems);
    SortByLevel(CategoryCookerItems);
}

Ptr<const Info> IngameItemInfo::GetInfo(int idx) const {
    return infos.Find(idx);
}

// Null when the category is unknown or has no item of this level. It searches the category lists,
// so it finds nothing before ParseCategory.
Ptr<const Info> IngameItemInfo::GetInfo(const std::string& category, int level) const {
    for (const auto& item : GetCategoryItems(category)) {
        if (item->level == level) return item;
    }
    return {};
}

bool IngameItemInfo::IsValidIndex(int idx) const {
    return infos.Contains(idx);
}

const IngameItemInfo::ItemList& IngameItemInfo::GetCategoryItems(const std::string& category) const {
    return CollectionAt(CategoryIngameItems, category);
}

const IngameItemInfo::ItemList& IngameItemInfo::GetCategoryCookerItems(const std::string& category) const {
    return CollectionAt(CategoryCookerItems, category);
}

// Filled by ParseRow, so unlike the category lists it needs no ParseCategory.
int IngameItemInfo::GetMaxLevel_byCategory(const std::string& category) const {
    return ValueOr(CategoryMaxItemLevel, category, -1);
}

// A known chain that ends below kFirstWorkingLevel gives null: with levels 1 to 3 there is no
// level 4 to find.
Ptr<const Info> IngameItemInfo::GetCookerMinLevel(const std::string& category) const {
    if (!CategoryIngameItems.Contains(category)) throw std::out_of_range("Unknown item category " + category);
    return GetInfo(category, kFirstWorkingLevel);
}

// Wider than IsCookerOrRechargeItem by the chains whose only producing link is the self-recharge
// one.
bool IngameItemInfo::IsCookerOrGenerator(const std::string& category) const {
    return IsCookerOrRechargeItem(category) ||
           std::ranges::any_of(GetCategoryItems(category), [](const auto& item) { return item->is_self_create(); });
}

// The link numbers decide, without looking up the linked rows. One level with a link is enough,
// and an unknown category gives false.
bool IngameItemInfo::IsCookerOrRechargeItem(const std::string& category) const {
    return std::ranges::any_of(GetCategoryItems(category),
                               [](const auto& item) { return item->is_create() || item->cooker_idx != -1; });
}

}  // namespace game
