// Shuffled copies of collections. They draw from the game's generator, so that a seeded run repeats.
#pragma once

#include <vector>

#include "game/core/utils/Util.h"

namespace game {

namespace ListExtensions {
template <class T>
std::vector<T> Shuffle(std::vector<T> source) {
    Util::RandomShuffle(source);
    return source;
}
}  // namespace ListExtensions

namespace HashSetExtensions {
/// A list, since a set would not keep the order.
template <class Set>
std::vector<typename Set::value_type> Shuffle(const Set& source) {
    return ListExtensions::Shuffle(std::vector<typename Set::value_type>(source.begin(), source.end()));
}
}  // namespace HashSetExtensions

namespace DictionaryExtensions {
template <class Key, class Value>
OrderedMap<Key, Value> Shuffle(const OrderedMap<Key, Value>& source) {
    OrderedMap<Key, Value> shuffled;
    for (const Key& key : ListExtensions::Shuffle(source.Keys())) shuffled.Add(key, source.At(key));
    return shuffled;
}
}  // namespace DictionaryExtensions

}  // namespace game
