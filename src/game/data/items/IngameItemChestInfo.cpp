/*
 * Loads the chest rows and supplies the items they can release. ParseRow stores a selector with a
 * chest only when its row lists weights, while GetDynamicRandomItemSelector builds a new pool on
 * each call, because the select items in it depend on the player's progress at that moment.
 * FoundSelectItems makes that check for the pool and for CreatedItemsWithSelectItems alike.
 */
#include "game/data/items/IngameItemChestInfo.h"

#include "game/data/Metadata.h"
#include "game/data/TableLookup.h"
#include "game/data/reader/RowReader.h"

namespace game {

namespace {

// Two found select items and three fixed ones make five entries of weight 10, so each is drawn one
// time in five.
constexpr int kEqualWeight = 10;

std::vector<int> FoundSelectItems(const IngameItemChestInfo::Info& chest) {
    std::vector<int> items = chest.created_select_items;
    // Filters a copy, so the row keeps the unfound items for later calls.
    std::erase_if(items, [](int item) { return !Metadata::PlayerProgress()->IsGainedItem(item); });
    return items;
}

}  // namespace

std::vector<int> IngameItemChestInfo::Info::CreatedItemsWithSelectItems() const {
    std::vector<int> items = created_items;
    for (const int item : FoundSelectItems(*this)) items.push_back(item);
    return items;
}

void IngameItemChestInfo::ParseRow(const RowReader& row) {
    Info info;
    info.key = row.Int("idx");
    if (infos.Contains(info.key)) return;
    info.openned_time = row.Int("openned_time");
    info.skip_cost_ads = row.Bool("skip_cost_ads");
    info.use_count = row.Int("use_count");
    info.created_items = row.Ints("created_items");
    info.created_item_weight = row.Ints("created_item_weight");
    info.created_select_items = row.Ints("created_select_items");
    // Without weights created_selector stays unset.
    if (!info.created_item_weight.empty()) {
        info.created_selector = MakeItemSelector(info.created_items, info.created_item_weight);
    }
    infos.Add(info.key, info);
}

void IngameItemChestInfo::ClearDatas() {
    infos.Clear();
}

Ptr<const IngameItemChestInfo::Info> IngameItemChestInfo::GetInfo(int idx) const {
    return infos.Find(idx);
}

Shared<ItemSelector> IngameItemChestInfo::GetDynamicRandomItemSelector(int idx) const {
    const auto chest = GetInfo(idx);
    if (!chest) return {};
    auto selector = MakeShared<ItemSelector>();
    for (const int item : FoundSelectItems(*chest)) selector->AddItem(item, kEqualWeight);
    for (const int item : chest->created_items) selector->AddItem(item, kEqualWeight);
    return selector;
}

}  // namespace game
