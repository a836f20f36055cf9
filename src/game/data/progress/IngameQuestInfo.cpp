/*
 * Loads the orders into two maps: infos holds the rows by idx, and infos_Wave_idx lists pointers
 * to those rows by wave. The list of a wave's orders comes from the second map, while the count
 * and the experience total scan infos. The total also depends on the player's progress, taken from
 * Metadata::PlayerProgress.
 */
#include "game/data/progress/IngameQuestInfo.h"

#include "game/data/Metadata.h"
#include "game/data/TableLookup.h"
#include "game/data/reader/RowReader.h"

namespace game {

void IngameQuestInfo::ParseRow(const RowReader& row) {
    Info info;
    info.key = row.Int("idx");
    if (infos.Contains(info.key)) return row.LogRepeatedKey(info.key);
    info.wave_idx = row.Int("wave_idx");
    info.guest_idx = row.Int("guest_idx");
    info.need_item = row.Ints("need_item");
    info.need_count = row.Ints("need_count");
    info.reward_exp = row.Int("reward_exp");
    info.reward_gold = row.Int("reward_gold");
    info.reward_item_id = row.Ints("reward_item_id");
    info.reward_item_count = row.Ints("reward_item_count");
    if (info.need_item.empty()) row.Fail("need_item", "needs at least one item");
    // The two lists are matched by position, and the loop below reads both with one index. Counts
    // beyond the last item are ignored.
    if (info.need_count.size() < info.need_item.size()) row.Fail("need_count", "needs a count for every item");

    // An item listed twice is summed: need_item {5, 5} with need_count {1, 2} needs 3 of item 5.
    for (std::size_t i = 0; i < info.need_item.size(); ++i)
        info.need_items_info.GetOrAdd(info.need_item.at(i)) += info.need_count.at(i);
    infos.Add(info.key, info);
    // Points to the stored row, not to the local info, so the row has to be added first.
    infos_Wave_idx.GetOrAdd(info.wave_idx).push_back(infos.Find(info.key));
}

void IngameQuestInfo::ClearDatas() {
    infos.Clear();
    // Its pointers refer to rows of infos, so the two maps are emptied together.
    infos_Wave_idx.Clear();
}

Ptr<const IngameQuestInfo::Info> IngameQuestInfo::GetInfo(int idx) const {
    return FindRowOrLog(infos, idx, "dont exist IngameQuestInfo, idx: {0}");
}

std::optional<std::vector<int>> IngameQuestInfo::GetQuestIndexList_byWaveID(int waveID) const {
    if (!infos_Wave_idx.Contains(waveID)) return std::nullopt;
    std::vector<int> orders;
    for (const auto& order : infos_Wave_idx.At(waveID)) orders.push_back(order->key);
    return orders;
}

int IngameQuestInfo::GetBeforeQuestCount_byWaveID(int nWaveID) const {
    return static_cast<int>(
        RowsWhere(infos, [nWaveID](const Info& order) { return order.wave_idx <= nWaveID; }).size());
}

int IngameQuestInfo::GetQuestEXPAmount() const {
    const auto player = Metadata::PlayerProgress();
    const std::vector<int> open = player->OpenOrders();
    const std::vector<int> queued = player->QueuedOrders();
    // In the current wave an order is filled once it is neither open nor queued; in other waves
    // only the wave number decides. With wave 3 current and 2 waves completed, all orders of waves
    // 1 and 2 count, plus those of wave 3 that are in neither list.
    const auto isFilled = [&](const Info& order) {
        if (order.wave_idx == player->CurrentWave())
            return !ListContains(open, order.key) && !ListContains(queued, order.key);
        return order.wave_idx >= 1 && order.wave_idx <= player->CompletedWaveCount();
    };
    int experience = 0;
    for (const auto& order : RowsWhere(infos, isFilled)) {
        // A value of -1 means that no reward is set, and adding it would lower the sum.
        if (order->reward_exp != -1) experience += order->reward_exp;
    }
    return experience;
}

}  // namespace game
