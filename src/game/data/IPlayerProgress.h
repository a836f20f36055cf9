#pragma once

#include <string>
#include <vector>

namespace game {

/// What the tables need to know about the player. The player's state implements it and hands itself to
/// Metadata::SetPlayerProgress.
class IPlayerProgress {
public:
    virtual ~IPlayerProgress() = default;

    virtual int Level() const = 0;
    virtual bool IsGainedItem(int itemIndex) const = 0;
    virtual bool IsItemCollectionRewarded(int itemIndex) const = 0;
    /// The highest item index the player has found in a category, or -1.
    virtual int HighestGainedItem(const std::string& category) const = 0;

    virtual int CompletedWaveCount() const = 0;
    virtual int CurrentWave() const = 0;
    /// The orders on show.
    virtual std::vector<int> OpenOrders() const = 0;
    /// The orders of the current wave that wait for a free place.
    virtual std::vector<int> QueuedOrders() const = 0;

    /// Whether one of the daily deals drawn so far offers this item.
    virtual bool IsDailyDealOnSale(int itemIndex) const = 0;
    /// Told when a daily-deal slot was given an item that an open order needs.
    virtual void MarkDailyDealAsOrderItem(int slot) = 0;
};

}  // namespace game
