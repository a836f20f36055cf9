/*
 * One-expression searches of lists and maps that spare callers iterators and empty results.
 */
#pragma once

#include <algorithm>
#include <iterator>
#include <type_traits>

#include "engine/base/OrderedMap.h"
#include "game/core/Prelude.h"

namespace game {

template <class List, class Value>
bool ListContains(const List& list, const Value& value) {
    return std::ranges::find(list, value) != std::end(list);
}

// type_identity_t keeps key and fallback out of deduction, so the map alone fixes both types and a
// literal converts.
template <class Key, class Value>
Value ValueOr(const OrderedMap<Key, Value>& map, const std::type_identity_t<Key>& key,
              std::type_identity_t<Value> fallback) {
    const auto found = map.Find(key);
    return found ? *found : fallback;
}

}  // namespace game
