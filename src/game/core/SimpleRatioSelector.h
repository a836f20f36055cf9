#pragma once

#include <algorithm>
#include <cstdint>
#include <functional>
#include <vector>

#include "engine/base/Ptr.h"
#include "engine/base/Random.h"

namespace game::Pellwick::Utils {

/// A pool from which items are drawn with a probability in proportion to their ratio. To draw without repetition,
/// SaveItems once, draw with removal, and RestoreItems when the pool runs out.
template <class T>
class SimpleRatioSelector {
public:
    struct RatioItem {
        T item;
        int ratio;
    };
    using Entry = engine::Shared<const RatioItem>;
    /// Answers a number from `start` up to but not including `end`.
    using CustomRandom = std::function<int(int start, int end)>;

    void AddItem(T item, int ratio) { AddItem(engine::MakeShared<const RatioItem>(RatioItem{std::move(item), ratio})); }
    void AddItem(Entry rt) {
        total_ratio += rt->ratio;
        items.push_back(std::move(rt));
    }
    /// Removes the first entry with this item, if there is one.
    void RemoveItem(const T& item) {
        Remove(std::ranges::find_if(items, [&](const Entry& entry) { return entry->item == item; }));
    }
    void RemoveItem(const Entry& rt) { Remove(std::ranges::find(items, rt)); }
    void Clear() { *this = {}; }

    void SaveItems() {
        save_items = items;
        save_total_ratio = total_ratio;
    }
    void RestoreItems(bool isClearSavedItems) {
        items = save_items;
        total_ratio = save_total_ratio;
        if (isClearSavedItems) save_items.clear();
    }

    const std::vector<Entry>& Items() const { return items; }
    int RemainingCount() const { return static_cast<int>(items.size()); }
    /// The total at the last SaveItems, not that of the live pool.
    int GetTotalRatio() const { return Narrow(save_total_ratio); }

    /// An empty pool gives T's default value, and one whose total is not positive its first entry.
    T SelectRandom(const CustomRandom& custom_random = nullptr) const {
        return items.empty() ? T() : Draw(custom_random)->item;
    }
    T SelectRandom(const CustomRandom& custom_random, bool isRemove) {
        if (items.empty()) return T();
        const Entry chosen = Draw(custom_random);
        if (isRemove) RemoveItem(chosen);
        return chosen->item;
    }

private:
    static int Narrow(int64_t total) { return static_cast<int>(std::clamp<int64_t>(total, INT32_MIN, INT32_MAX)); }

    const Entry& Draw(const CustomRandom& custom_random) const {
        const int total = Narrow(total_ratio);
        if (total <= 0) return items.front();
        const int drawn = custom_random ? custom_random(0, total) : engine::Random::Range(0, total);
        int64_t sum = 0;
        for (const Entry& entry : items) {
            sum += entry->ratio;
            if (drawn < sum) return entry;
        }
        return items.back();
    }

    void Remove(typename std::vector<Entry>::iterator position) {
        if (position == items.end()) return;
        total_ratio -= (*position)->ratio;
        items.erase(position);
    }

    std::vector<Entry> items;
    int64_t total_ratio = 0;
    std::vector<Entry> save_items;
    int64_t save_total_ratio = 0;
};

}  // namespace game::Pellwick::Utils
