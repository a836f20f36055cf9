#pragma once

#include <fmt/format.h>
#include <algorithm>
#include <limits>
#include <stdexcept>
#include <string_view>
#include <vector>

#include "game/core/Debug.h"
#include "game/core/Lookup.h"
#include "game/core/Prelude.h"

namespace game {

// The lookups that the table classes share.

/// Logs `missingLog`, filled with the key, when there is no such row.
template <class Value>
Ptr<const Value> FindRowOrLog(const OrderedMap<int, Value>& map, int key, std::string_view missingLog) {
    if (!map.Contains(key)) Debug::LogError(fmt::format(fmt::runtime(missingLog), key));
    return map.Find(key);
}

template <class Key, class Value, class Predicate>
std::vector<Ptr<const Value>> RowsWhere(const OrderedMap<Key, Value>& map, Predicate matches) {
    std::vector<Ptr<const Value>> rows;
    for (const auto& [key, row] : map) {
        if (matches(row)) rows.emplace_back(&row);
    }
    return rows;
}

template <class Key, class Value, class Predicate>
Ptr<const Value> FirstRowWhere(const OrderedMap<Key, Value>& map, Predicate matches) {
    for (const auto& [key, row] : map) {
        if (matches(row)) return Ptr<const Value>(&row);
    }
    return {};
}

template <class Key, class Value>
std::vector<Ptr<const Value>> AllRows(const OrderedMap<Key, Value>& map) {
    return RowsWhere(map, [](const Value&) { return true; });
}

/// The largest value of one field. Throws for an empty table.
template <class Value, class Field>
int MaxOf(const OrderedMap<int, Value>& map, Field field) {
    if (map.empty()) throw std::out_of_range("An empty table has no maximum");
    int largest = std::numeric_limits<int>::min();
    for (const auto& [key, row] : map) largest = std::max(largest, row.*field);
    return largest;
}

/// The collection stored under a key, or an empty one.
template <class Key, class Collection>
const Collection& CollectionAt(const OrderedMap<Key, Collection>& map, const Key& key) {
    static const Collection kEmpty;
    return map.Contains(key) ? map.At(key) : kEmpty;
}

}  // namespace game
