#pragma once

namespace game {

/// What a daily mission counts.
enum class DailyMissionType : int {
    Merge = 1,
    UseCooker = 2,
    SellItem = 3,
    QuestComplete = 4,
    UseEnergy = 5,
    PlayTime = 6
};

/// Whether a daily mission pays once a day or starts over after each reward.
enum class DailyQuestType : int { Once = 1, Repeat = 2 };

}  // namespace game
