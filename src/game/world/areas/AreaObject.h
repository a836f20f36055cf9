#pragma once

#include <string>
#include <vector>

#include "game/core/Prelude.h"

namespace game {

class QuestObject;

/// One area of the world map, with the spots that its housing quests restore.
class AreaObject : public Component {
public:
    void Init();
    const std::string& GetAreaName() const { return AreaName; }
    /// Empty for an unknown quest, and with a logged error for a quest whose spot is missing.
    Ref<QuestObject> FindQuestObject(int questIndex) const;
    /// In the world; zero when the quest has no spot here.
    Vec3 GetQuestMarkPos(int questIndex) const;
    /// Restores the quest's spot before the player's eyes. `onComplete` runs also when there is no such spot.
    Task<> Play(int questIndex, Action onComplete);

    /// The category of its quests.
    std::string AreaName;
    std::vector<Ref<QuestObject>> QuestObjects;
};

}  // namespace game
