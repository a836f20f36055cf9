#pragma once

#include <vector>

namespace game {

/// The saved progress through the guests' orders.
struct QuestDataItem {
    int CurrentQuestWave = 1;
    /// The open orders that are shown as cards.
    std::vector<int> RemainQuest;
    /// The wave's other open orders; the first is shown next.
    std::vector<int> RemainQuest_Hide;
    int CurrentQuestCompleteCount = 0;
    /// Equals CurrentQuestWave from the wave's last claim until the wave is left.
    int LastCompleteQuestWave = 0;
};

}  // namespace game
