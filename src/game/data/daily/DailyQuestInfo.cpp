/*
 * Keeps the daily missions by idx and picks out those of the Once category. The pointers handed
 * out refer to rows inside the map, so they must not be used after ClearDatas or a reload.
 */
#include "game/data/daily/DailyQuestInfo.h"

#include "game/data/TableLookup.h"
#include "game/data/reader/RowReader.h"

namespace game {

void DailyQuestInfo::ParseRow(const RowReader& row) {
    Info info;
    info.key = info.idx = row.Int("idx");
    info.category = row.Number<DailyQuestType>("category");
    info.mission_type = static_cast<DailyMissionType>(row.StrictInt("mission_type"));
    info.mission_count = row.Int("mission_count");
    info.mission_desc = row.Text("mission_desc");
    info.reward_type = row.Number<RewardType>("reward_type");
    info.reward_id = row.Int("reward_id");
    info.reward_count = row.Int("reward_count");
    row.AddUnique(infos, "idx", info.key, info);
}

void DailyQuestInfo::ClearDatas() {
    infos.Clear();
}

Ptr<const DailyQuestInfo::Info> DailyQuestInfo::GetInfo(int idx) const {
    return FindRowOrLog(infos, idx, "{0}에 해당하는 데이터가 DailyQuest 데이터에 없습니다.");
}

// Builds the whole filtered list just to count it, so a caller that needs the missions as well can
// take the size of GetOnceDailyQuests instead.
int DailyQuestInfo::GetOnceTypeCount() const {
    return static_cast<int>(GetOnceDailyQuests().size());
}

std::vector<std::pair<int, Ptr<const DailyQuestInfo::Info>>> DailyQuestInfo::GetOnceDailyQuests() const {
    std::vector<std::pair<int, Ptr<const Info>>> missions;
    for (const auto& mission : AllRows(infos)) {
        if (mission->category == DailyQuestType::Once) missions.emplace_back(mission->key, mission);
    }
    return missions;
}

}  // namespace game
