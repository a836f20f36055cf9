/*
 * Derives the state of the current wave from the player's remaining orders and the wave tables.
 * The result is a snapshot and does not follow later changes.
 */
#include "game/orders/WaveProgress.h"

#include "game/data/Metadata.h"
#include "game/player/InfoManager.h"

namespace game {

WaveProgress WaveProgress::Current() {
    const UserData_Quest& orders = *InfoManager::Instance()->Quest;
    const int wave = orders.GetCurrentQuestWaveIndex();
    const auto allOrders = Metadata::IngameQuest.GetQuestIndexList_byWaveID(wave);
    const auto row = Metadata::IngameQuestWave.infos.Find(wave);

    WaveProgress progress;
    progress.left = static_cast<int>(orders.GetAllRemainQuestIndex().size());
    // Never below the orders left, so the label cannot go negative: 6 left against 5 in the table
    // gives "0/6".
    progress.total = std::max(progress.left, allOrders ? static_cast<int>(allOrders->size()) : 0);
    if (allOrders && row) progress.rewardItems = row->reward_items;
    return progress;
}

float WaveProgress::Ratio() const {
    // A complete wave is answered first because its total may be 0, which would divide zero by
    // zero. With 4 of 5 left the result is 0.2.
    return IsComplete() ? 1 : 1 - static_cast<float>(left) / static_cast<float>(total);
}

std::string WaveProgress::Label() const {
    return fmt::format("{}/{}", total - left, total);
}

}  // namespace game
