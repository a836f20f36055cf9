#pragma once

#include <vector>

#include "engine/base/DateTime.h"
#include "engine/base/Ptr.h"
#include "game/core/Prelude.h"
#include "game/data/DailyMissionType.h"

namespace game {

/// Today's progress in one daily mission.
struct DailyQuestItem {
    DailyMissionType MissionType{};
    /// The mission's row in the DailyQuest table.
    int Idx = 0;
    int CurrentMissionCount = 0;
    bool DidComplete = false;
    bool DidGetReward = false;
};

/// One day's missions and the bonus for completing enough of them.
struct DailyQuestDataItem {
    std::vector<Shared<DailyQuestItem>> dataList;
    DateTime questDate;
    bool DidGetReward = false;
    /// A repeatable mission counts each time it is completed.
    int CompleteCount = 0;
};

}  // namespace game
