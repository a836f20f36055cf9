#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "game/data/GameDefine.h"
#include "game/data/Metadata.h"
#include "game/data/TableLookup.h"
#include "tools/checker/ContentChecker.h"

namespace game::checker {

using ItemInfo = IngameItemInfo::Info;

/// Collects what is wrong with one row. Every test answers whether it held.
class RowCheck {
public:
    template <class Key>
    RowCheck(Findings& findings, const BaseInfo& table, const Key& key)
        : m_findings(findings), m_place(fmt::format("{}, row {}", table.AssetName(), key)) {}

    bool Require(bool holds, std::string_view column, std::string_view problem);
    bool Positive(std::string_view column, int value);
    bool Item(std::string_view column, int item);
    /// Also accepts -1.
    bool OptionalItem(std::string_view column, int item) { return item == -1 || Item(column, item); }
    bool Items(std::string_view column, const std::vector<int>& items);
    /// Each of an existing item, with a count, and no item twice.
    bool Stacks(std::string_view column, const std::vector<std::string>& stacks);
    bool Category(std::string_view column, const std::string& category);
    bool Categories(std::string_view column, const std::vector<std::string>& categories);
    bool Distinct(std::string_view column, std::vector<int> values);
    bool SameLength(std::string_view column, std::size_t length, std::size_t otherLength);
    /// Existing items, each with a weight, that can be drawn from.
    bool Pool(std::string_view itemColumn, const std::vector<int>& items, std::string_view weightColumn,
              const std::vector<int>& weights);
    /// A reward of one of the types that its screen pays. An item reward is a single, existing item.
    bool Reward(std::string_view column, RewardType type, int item, int amount, std::initializer_list<RewardType> paid);

private:
    Findings& m_findings;
    std::string m_place;
};

/// The table must have a row for each key from 1 to `count`, by default its number of rows.
template <class Table>
void RequireNumbered(Findings& findings, const Table& table, std::string_view column, int count = 0) {
    if (count == 0) count = std::max(table.infos.Count(), 1);
    for (int key = 1; key <= count; ++key) {
        RowCheck(findings, table, key).Require(table.infos.Contains(key), column, "is missing");
    }
}

}  // namespace game::checker
