/*
 * Chooses what the daily deal slots offer. UpdateDailyItemRate builds two weighted pools, one from
 * the row of slot 1 and one from the row of slot 4, filtered by the player's progress and open
 * orders. GetItemIndex_bySlot then draws from the tool pool, from the items that open orders need,
 * or from the ingredient pool when no order item fits. Draws use up the pools, so the rebuild has
 * to come before each new set of deals.
 */
#include "game/data/shop/ShopItemDailyDealInfo.h"

#include "game/core/RandomUtils.h"
#include "game/data/Metadata.h"
#include "game/data/TableLookup.h"
#include "game/data/reader/RowReader.h"

namespace game {

namespace {

constexpr int kItemPoolSlot = 1;
constexpr int kSecondOrderSlot = 2;
constexpr int kFirstOrderSlot = 3;
constexpr int kToolPoolSlot = 4;
constexpr int kLastToolSlot = 6;

/// Duplicates are kept on purpose: the more orders want an item, the likelier it is to go on sale.
std::vector<int> NeededItems() {
    std::vector<int> items;
    for (const int idx : Metadata::PlayerProgress()->OpenOrders()) {
        const auto order = Metadata::IngameQuest.GetInfo(idx);
        if (order) items.insert(items.end(), order->need_item.begin(), order->need_item.end());
    }
    return items;
}

/// The needed items that a slot may offer.
std::vector<int> OrderItemsFor(int slot) {
    if (slot != kFirstOrderSlot && slot != kSecondOrderSlot) return {};

    const auto player = Metadata::PlayerProgress();
    std::vector<int> items = NeededItems();
    // Items that the player has not gained yet, and those IsCookItem accepts, are dropped before
    // the count below, so it sees only what could really be offered.
    std::erase_if(items,
                  [&](int item) { return !player->IsGainedItem(item) || Metadata::IngameCooker.IsCookItem(item); });
    if (slot == kFirstOrderSlot) return items;

    // A lone item has gone to the first order slot.
    if (items.size() < 2) return {};
    // Only one copy of an item already on sale is removed: with 5 on sale, 5, 5, 8 becomes 5, 8,
    // and 5 can still be drawn. For this to take slot 3's item into account, that slot's deal must
    // be on sale before slot 2 is drawn.
    const auto onSale = std::ranges::find_if(items, [&](int item) { return player->IsDailyDealOnSale(item); });
    if (onSale != items.end()) items.erase(onSale);
    return items;
}

/// A drawn item leaves the pool, so offers repeat only when nothing else is left.
int DrawWithoutRepeat(ItemSelector& pool) {
    // A result of 0 means that nothing was left to draw. The pool is then restored and drawn from
    // once more, and a second 0 goes back to the caller.
    if (const int item = pool.SelectRandom(nullptr, true); item != 0) return item;
    pool.RestoreItems(false);
    return pool.SelectRandom(nullptr, true);
}

}  // namespace

void ShopItemDailyDealInfo::ParseRow(const RowReader& row) {
    Info info;
    info.key = info.slot = row.Int("slot");
    info.reward_idx = row.Ints("reward_idx");
    info.limit_count = row.Int("limit_count");
    const std::vector<int> weights = row.Ints("reward_weight");
    // An empty cell and "-1" both count as no weights. The check comes before anything is stored,
    // and it does not compare the lengths of the two lists.
    if (!info.reward_idx.empty() && weights.empty()) row.Fail("reward_weight", "the items need weights");
    row.AddUnique(infos, "slot", info.key, info);
    reward_idxTable.Set(info.slot, info.reward_idx);
    reward_weightTable.Set(info.slot, weights);
}

void ShopItemDailyDealInfo::ClearDatas() {
    infos.Clear();
    reward_idxTable.Clear();
    reward_weightTable.Clear();
}

Ptr<const ShopItemDailyDealInfo::Info> ShopItemDailyDealInfo::GetInfo_bySlot(int nSlot) const {
    return infos.Find(nSlot);
}

void ShopItemDailyDealInfo::UpdateDailyItemRate() {
    const std::vector<int> neededItems = NeededItems();
    rewarded_selector_Item = BuildPool(kItemPoolSlot, neededItems);
    rewarded_selector_Tool = BuildPool(kToolPoolSlot, neededItems);
}

ItemSelector ShopItemDailyDealInfo::BuildPool(int slot, const std::vector<int>& neededItems) const {
    const std::vector<int>& candidates = CollectionAt(reward_idxTable, slot);
    const std::vector<int>& weights = CollectionAt(reward_weightTable, slot);
    ItemSelector pool;
    for (std::size_t i = 0; i < candidates.size(); ++i) {
        const auto item = Metadata::IngameItem.GetInfo(candidates.at(i));
        // Items wanted by an open order stay out of the pools; the order slots offer them instead.
        if (!item || ListContains(neededItems, item->key)) continue;
        // Keys are compared within the item's own category: if the highest gained key there is
        // 103, item 105 is left out.
        if (item->key > Metadata::PlayerProgress()->HighestGainedItem(item->category)) continue;
        // A candidate beyond the end of the weight list gets weight 0, such as the third of three
        // items with two weights.
        pool.AddItem(item->key, i < weights.size() ? weights.at(i) : 0);
    }
    // Saved once the pool is complete, before any draw removes an item from it.
    pool.SaveItems();
    return pool;
}

int ShopItemDailyDealInfo::GetItemIndex_bySlot(int slot) {
    if (!infos.Contains(slot)) return -1;
    // These three slots share one pool, so a draw for one of them affects what the others can get.
    if (slot >= kToolPoolSlot && slot <= kLastToolSlot) return DrawWithoutRepeat(rewarded_selector_Tool);

    const std::vector<int> orderItems = OrderItemsFor(slot);
    // This is always the case for slot 1, and for slots 2 and 3 when no order item is left for
    // them.
    if (orderItems.empty()) return DrawWithoutRepeat(rewarded_selector_Item);
    // Only a slot filled from the orders is marked; the fallback to the pool above returns before
    // this.
    Metadata::PlayerProgress()->MarkDailyDealAsOrderItem(slot);
    return Pellwick::Utils::RandomUtils::RandomSelect(orderItems);
}

}  // namespace game
