/*
 * Loads the waves by idx and answers lookups of a single wave and of the largest max_quest_count.
 */
#include "game/data/progress/IngameQuestWaveInfo.h"

#include "game/data/TableLookup.h"
#include "game/data/reader/RowReader.h"

namespace game {

void IngameQuestWaveInfo::ParseRow(const RowReader& row) {
    Info info;
    info.key = row.Int("idx");
    // The first row for an idx stays; a repeat is logged and skipped.
    if (infos.Contains(info.key)) return row.LogRepeatedKey(info.key);
    info.board_idx = row.Int("board_idx");
    info.next_wave_idx = row.Int("next_wave_idx");
    info.max_quest_count = row.Int("max_quest_count");
    info.reward_items = row.Ints("reward_items");
    infos.Add(info.key, info);
}

void IngameQuestWaveInfo::ClearDatas() {
    infos.Clear();
}

Ptr<const IngameQuestWaveInfo::Info> IngameQuestWaveInfo::GetInfo(int idx) const {
    return FindRowOrLog(infos, idx, "dont exist IngameQuestWaveInfo, idx: {0}");
}

int IngameQuestWaveInfo::GetMaxQuestCount() const {
    // Covers all waves, not just the player's, so the result does not change as the player
    // advances.
    return MaxOf(infos, &Info::max_quest_count);
}

}  // namespace game
