/*
 * Passes each question of the design tables on to the part of InfoManager that holds the answer,
 * and is registered with Metadata from construction to destruction. It keeps no copy of its own,
 * so answers follow the present state. The parts are dereferenced unchecked, so no question may
 * come before InfoManager::Init has created them.
 */
#include "game/player/PlayerProgress.h"

#include "game/data/Metadata.h"
#include "game/player/InfoManager.h"

namespace game {

// Runs while InfoManager itself is still being constructed, so it may store the reference but not
// use it.
PlayerProgress::PlayerProgress(InfoManager& player) : m_player(player) {
    Metadata::SetPlayerProgress(this);
}
PlayerProgress::~PlayerProgress() {
    Metadata::SetPlayerProgress(nullptr);
}

int PlayerProgress::Level() const {
    return m_player.UserData->GetLevel();
}

bool PlayerProgress::IsGainedItem(int itemIndex) const {
    return m_player.UserData->IsGainedItem(itemIndex);
}

bool PlayerProgress::IsItemCollectionRewarded(int itemIndex) const {
    return m_player.UserData->IsItemCollectionRewarded(itemIndex);
}

int PlayerProgress::HighestGainedItem(const std::string& category) const {
    return m_player.UserData->GetHighestCategoryItem(category);
}

int PlayerProgress::CompletedWaveCount() const {
    return m_player.Quest->GetQuestWaveCompleteIndex();
}

int PlayerProgress::CurrentWave() const {
    return m_player.Quest->GetCurrentQuestWaveIndex();
}

std::vector<int> PlayerProgress::OpenOrders() const {
    return m_player.Quest->GetOnlyShowingQuestIndex();
}

std::vector<int> PlayerProgress::QueuedOrders() const {
    // Returned by value, so the caller gets a copy of the stored queue.
    return m_player.Quest->GetQuestDataItem()->RemainQuest_Hide;
}

bool PlayerProgress::IsDailyDealOnSale(int itemIndex) const {
    return m_player.Shop->IsAlreadyDailyDealItem(itemIndex);
}

void PlayerProgress::MarkDailyDealAsOrderItem(int slot) {
    m_player.Shop->SetDailyDealItemIsQuestItem(slot);
}

}  // namespace game
