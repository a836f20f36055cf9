#pragma once

#include <vector>

namespace game {

/// The saved progress through the housing quests and their star waves.
struct OutGameQuestDataItem {
    int CurrentQuestIndex = 1;
    int LastCompleteQuestIndex = 0;
    std::vector<int> CompletedIndex;
    /// Stars collected toward the current wave.
    int StarRewardCount = 0;
    int CurrentWaveIndex = 1;
};

}  // namespace game
