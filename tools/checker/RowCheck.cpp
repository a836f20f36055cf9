/*
 * Tests the cells of one table row and writes each failure as a line of text with the table, row
 * and column. Every test ends in Require, the only place that adds to the findings, which the
 * caller owns and must keep alive. The answers are booleans, so larger tests are chained from
 * smaller ones and stop at the first failure, which also protects later steps that need valid
 * input.
 */
#include "tools/checker/RowCheck.h"

#include <algorithm>
#include <numeric>

namespace game::checker {

bool RowCheck::Require(bool holds, std::string_view column, std::string_view problem) {
    if (!holds) m_findings.push_back(fmt::format("{}, column {}: {}", m_place, column, problem));
    return holds;
}

bool RowCheck::Positive(std::string_view column, int value) {
    return Require(value > 0, column, "must be above 0");
}

bool RowCheck::Item(std::string_view column, int item) {
    return Require(Metadata::IngameItem.IsValidIndex(item), column, fmt::format("there is no item {}", item));
}

bool RowCheck::Items(std::string_view column, const std::vector<int>& items) {
    // Stops at the first unknown item, so a list gives one finding at most. An empty list passes.
    return std::ranges::all_of(items, [&](int item) { return Item(column, item); });
}

bool RowCheck::Stacks(std::string_view column, const std::vector<std::string>& stacks) {
    std::vector<int> items;
    for (const std::string& text : stacks) {
        const ItemStack stack = ItemStack::Parse(text);
        if (!Positive(column, stack.count)) return false;
        items.push_back(stack.item);
    }
    // Compares items only, so two stacks of item 12 are refused even when their counts differ.
    return Items(column, items) && Distinct(column, items);
}

bool RowCheck::Category(std::string_view column, const std::string& category) {
    return Require(Metadata::IngameItem.CategoryIngameItems.Contains(category), column,
                   "there is no category " + category);
}

bool RowCheck::Categories(std::string_view column, const std::vector<std::string>& categories) {
    return std::ranges::all_of(categories, [&](const std::string& category) { return Category(column, category); });
}

bool RowCheck::Distinct(std::string_view column, std::vector<int> values) {
    // Sorting puts equal values side by side: 7, 3, 7 becomes 3, 7, 7. The list is a copy, so the
    // row keeps its order.
    std::ranges::sort(values);
    return Require(std::ranges::adjacent_find(values) == values.end(), column, "lists an entry twice");
}

bool RowCheck::SameLength(std::string_view column, std::size_t length, std::size_t otherLength) {
    return Require(length == otherLength, column, fmt::format("has {} entries instead of {}", length, otherLength));
}

bool RowCheck::Pool(std::string_view itemColumn, const std::vector<int>& items, std::string_view weightColumn,
                    const std::vector<int>& weights) {
    // The order matters: a filled item list of the same length guarantees that min() gets at least
    // one weight. Weights 0, 5 pass, but 0, 0 fail on their sum because nothing could be drawn.
    return Require(!items.empty(), itemColumn, "is empty") && Items(itemColumn, items) &&
           SameLength(weightColumn, weights.size(), items.size()) &&
           Require(std::ranges::min(weights) >= 0, weightColumn, "has a negative weight") &&
           Positive(weightColumn, std::accumulate(weights.begin(), weights.end(), 0));
}

bool RowCheck::Reward(std::string_view column, RewardType type, int item, int amount,
                      std::initializer_list<RewardType> paid) {
    if (!Require(std::ranges::count(paid, type) > 0, column, "is a reward type that is not paid here")) return false;
    // Other types ignore the item index and take any amount above 0.
    if (type != RewardType::Item) return Require(amount > 0, column, "has no amount");
    return Item(column, item) && Require(amount == 1, column, "pays one item, whatever its amount says");
}

}  // namespace game::checker
