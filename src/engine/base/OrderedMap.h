/*
 * Keeps the entries in a linked list, in insertion order, and a hash index from each key to its
 * list node. Lookups go through the index and iteration through the list, so every change has to
 * update both. List nodes stay where they are, so a reference to a value holds until its entry is
 * destroyed.
 */
#pragma once

#include <initializer_list>
#include <list>
#include <stdexcept>
#include <unordered_map>
#include <vector>

#include "engine/base/Ptr.h"

namespace engine {

/// A hash map that iterates in insertion order and whose values never move.
template <class Key, class Value>
class OrderedMap {
public:
    using value_type = std::pair<const Key, Value>;

    OrderedMap() = default;
    OrderedMap(std::initializer_list<value_type> entries) {
        for (const auto& [key, value] : entries) Add(key, value);
    }
    // Adds the entries anew, because copied iterators would still point into the other map's list.
    OrderedMap(const OrderedMap& other) {
        for (const auto& [key, value] : other) Add(key, value);
    }
    OrderedMap(OrderedMap&&) = default;
    // Takes its argument by value, so it serves copies and moves alike. Swapped list iterators
    // stay valid and follow their nodes, which is why both members must be swapped together.
    OrderedMap& operator=(OrderedMap other) {
        entries_.swap(other.entries_);
        index_.swap(other.index_);
        return *this;
    }

    /// Throws when the key is present.
    Value& Add(const Key& key, Value value) {
        if (Contains(key)) throw std::invalid_argument("The key is already in the map");
        const auto entry = entries_.emplace(entries_.end(), key, std::move(value));
        index_.emplace(key, entry);
        return entry->second;
    }
    /// Adds, or replaces the value in its place.
    Value& Set(const Key& key, Value value) {
        const Ptr<Value> present = Find(key);
        // Assigning to the present value keeps the entry's place in the order and its address.
        return present ? *present = std::move(value) : Add(key, std::move(value));
    }
    Value& GetOrAdd(const Key& key) {
        const Ptr<Value> present = Find(key);
        // A new value is value-initialised, so a number starts at 0.
        return present ? *present : Add(key, Value());
    }
    bool Remove(const Key& key) {
        const auto found = index_.find(key);
        if (found == index_.end()) return false;
        // Copied out first, since erasing the index entry destroys the iterator stored in it.
        const auto entry = found->second;
        index_.erase(found);
        entries_.erase(entry);
        return true;
    }
    void Clear() {
        index_.clear();
        entries_.clear();
    }

    bool Contains(const Key& key) const { return index_.contains(key); }
    Ptr<Value> Find(const Key& key) { return Lookup(key); }
    Ptr<const Value> Find(const Key& key) const { return Lookup(key); }
    /// Throws when the key is absent.
    Value& At(const Key& key) { return index_.at(key)->second; }
    const Value& At(const Key& key) const { return index_.at(key)->second; }

    std::vector<Key> Keys() const {
        std::vector<Key> keys;
        keys.reserve(size());
        for (const auto& entry : entries_) keys.push_back(entry.first);
        return keys;
    }
    std::vector<Value> Values() const {
        std::vector<Value> values;
        values.reserve(size());
        for (const auto& entry : entries_) values.push_back(entry.second);
        return values;
    }

    int Count() const { return static_cast<int>(size()); }
    size_t size() const { return entries_.size(); }
    bool empty() const { return entries_.empty(); }
    auto begin() { return entries_.begin(); }
    auto end() { return entries_.end(); }
    auto begin() const { return entries_.begin(); }
    auto end() const { return entries_.end(); }
    // Compares the lists, so order counts: the same entries added in another order are not equal.
    friend bool operator==(const OrderedMap& a, const OrderedMap& b) { return a.entries_ == b.entries_; }

private:
    // The index stores mutable iterators, so this const method can serve both forms of Find, and
    // the const one adds const again.
    Value* Lookup(const Key& key) const {
        const auto found = index_.find(key);
        return found == index_.end() ? nullptr : &found->second->second;
    }

    std::list<value_type> entries_;
    std::unordered_map<Key, typename std::list<value_type>::iterator> index_;
};

}  // namespace engine
