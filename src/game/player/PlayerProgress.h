/*
 * Declares the link by which the design tables reach the player's state through an interface,
 * without knowing InfoManager.
 */
#pragma once

#include <string>
#include <vector>

#include "game/data/IPlayerProgress.h"

namespace game {

class InfoManager;

/// Answers the design tables' questions about the player, for as long as it lives.
class PlayerProgress : public IPlayerProgress {
public:
    explicit PlayerProgress(InfoManager& player);
    // A copy would be harmful: its destructor would clear the registration in Metadata while the
    // first object still lives.
    PlayerProgress(const PlayerProgress&) = delete;
    PlayerProgress& operator=(const PlayerProgress&) = delete;
    ~PlayerProgress() override;

    int Level() const override;
    bool IsGainedItem(int itemIndex) const override;
    bool IsItemCollectionRewarded(int itemIndex) const override;
    int HighestGainedItem(const std::string& category) const override;
    int CompletedWaveCount() const override;
    int CurrentWave() const override;
    std::vector<int> OpenOrders() const override;
    std::vector<int> QueuedOrders() const override;
    bool IsDailyDealOnSale(int itemIndex) const override;
    // Not const, unlike the questions above: it passes a change on to the shop part.
    void MarkDailyDealAsOrderItem(int slot) override;

private:
    // Not owned. InfoManager holds this object as a member, so the reference stays valid
    // throughout.
    InfoManager& m_player;
};

}  // namespace game
