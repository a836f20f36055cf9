/*
 * Finds two equal items that are worth merging. The items are grouped into chains by category and
 * level, and three searches are then tried in turn until one yields a pair. Each search uses
 * HighestPair, which walks a chain from the top level down and lets PairAmong choose two items of
 * one level. The wanted rows are passed in, while the counts needed and owned are read anew from
 * the orders and the records.
 */
#include "game/board/rules/MergePairSearch.h"

#include "game/board/BoardContext.h"
#include "game/board/rules/ItemRules.h"

namespace game {

using namespace board_context;

namespace {

using Items = std::vector<Shared<SlotDataItem>>;
/// The items of one chain by level, highest first.
using Chain = std::map<int, Items, std::greater<>>;
using Chains = OrderedMap<std::string, Chain>;

// Spare passes over items that the orders cannot do without; Ignore does not look at the orders.
enum class OrderItems { Spare, Ignore };

bool IsDust(const Shared<SlotDataItem>& item) {
    return item->IsDust;
}

Chains GroupMergeable(const Items& items) {
    Chains chains;
    for (const auto& item : items) {
        // Besides items in bubbles and items without a merge, loaded cookers are left out, because
        // merging one would lose its contents.
        if (item->IsInBubble() || item->MergeIndex == -1 || IsLoadedCooker(*item)) continue;
        chains.GetOrAdd(item->Category)[item->Level].push_back(item);
    }
    return chains;
}

bool CanSpareTwo(int itemIndex) {
    const int needed = Orders().GetNeedCountQuestItem(itemIndex);
    // A merge uses up two items, so when orders need 3, at least 5 must exist. An item that no
    // order needs is always free.
    return needed < 1 || Records().GetExistQuestItemCount(itemIndex) >= needed + 2;
}

std::optional<MergePair> PairAmong(const Items& equals) {
    const auto clean = std::ranges::find_if_not(equals, IsDust);
    // Two dusty items make no pair, since the one that is dragged must be free of dust.
    if (equals.size() < 2 || clean == equals.end()) return std::nullopt;
    const auto dusty = std::ranges::find_if(equals, IsDust);
    // A dusty partner is preferred. Without any dust the clean item found is the first of the
    // list, so the second is sure to be a different one.
    return MergePair{(*clean)->SlotIndex, (dusty != equals.end() ? *dusty : equals.at(1))->SlotIndex};
}

std::optional<MergePair> HighestPair(const Chain& chain, OrderItems rule, int belowLevel = INT_MAX) {
    for (const auto& [level, equals] : chain) {
        if (level < 1 || level >= belowLevel) continue;
        // Items of one chain and level count as the same item, so the first speaks for all of
        // them.
        if (rule == OrderItems::Spare && !CanSpareTwo(equals.front()->ItemIndex)) continue;
        if (const auto pair = PairAmong(equals)) return pair;
    }
    return std::nullopt;
}

/// The last chain that yields a pair decides.
std::optional<MergePair> PairForOrders(const Chains& chains, const OrderItemsByCategory& orderItems) {
    std::optional<MergePair> found;
    for (const auto& [category, wanted] : orderItems) {
        if (!chains.Contains(category)) continue;
        for (const auto& item : wanted) {
            if (Records().GetExistQuestItemCount(item->key) >= Orders().GetNeedCountQuestItem(item->key)) continue;
            // Only levels below the wanted one can lead up to it: for a wanted level 5, pairs of
            // level 4 are tried first, then 3, and so on.
            const auto pair = HighestPair(chains.At(category), OrderItems::Spare, item->level);
            if (!pair) continue;
            found = pair;
            // The rows come highest level first, so the lower wanted rows of this chain are not
            // looked at once a pair is found.
            break;
        }
    }
    return found;
}

/// Only the first chain with dust is tried.
std::optional<MergePair> PairInDustyChain(const Chains& chains) {
    const auto hasDust = [](const auto& level) { return std::ranges::any_of(level.second, IsDust); };
    for (const auto& [category, chain] : chains) {
        if (std::ranges::any_of(chain, hasDust)) return HighestPair(chain, OrderItems::Ignore);
    }
    return std::nullopt;
}

}  // namespace

OrderItemsByCategory GroupOrderItems() {
    OrderItemsByCategory groups;
    for (const auto& [itemIndex, count] : Orders().GetQuestItemTable()) {
        const auto item = Metadata::IngameItem.GetInfo(itemIndex);
        // Dishes are left out because they come from cooking and not from a merge.
        if (item && !Metadata::IngameCooker.IsCookItem(itemIndex)) groups.GetOrAdd(item->category).push_back(item);
    }
    for (auto& [category, items] : groups)
        std::ranges::stable_sort(items, std::greater(), [](const auto& item) { return item->level; });
    return groups;
}

std::optional<MergePair> FindBestMergePair(const Items& items, const OrderItemsByCategory& orderItems) {
    const Chains chains = GroupMergeable(items);
    if (const auto pair = PairForOrders(chains, orderItems)) return pair;
    if (const auto pair = PairInDustyChain(chains)) return pair;
    for (const auto& [category, chain] : chains) {
        if (const auto pair = HighestPair(chain, OrderItems::Spare)) return pair;
    }
    return std::nullopt;
}

}  // namespace game
