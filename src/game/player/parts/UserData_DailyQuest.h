#pragma once

#include <string>

#include "engine/base/Ptr.h"
#include "game/core/Prelude.h"
#include "game/player/parts/StoredPart.h"
#include "game/player/records/DailyQuestDataItem.h"

namespace game {

/// Counts the day's missions, starts them over each day, and keeps the play-time clock.
class UserData_DailyQuest : public StoredPart {
public:
    explicit UserData_DailyQuest(InfoManager& player);

    void CreateData() override;
    std::string GetDataString() const override;
    Installer ParseData(const std::string& data) override;
    /// A new player's record.
    void Init();

    void MakeNewMissionList();
    /// Whether the list dates from an earlier day.
    bool ShouldReset() const;
    void ResetAll();

    /// Moves the first mission of the type, unless it is complete or missions have not opened yet.
    void AddMissoinCount(DailyMissionType missionType, int count);
    /// Empty when there is no such mission.
    Shared<DailyQuestItem> GetData(int idx) const;
    Shared<DailyQuestItem> GetData(DailyMissionType missionType) const;
    /// -1 when there is no such mission.
    int GetMissionCount(int idx) const;
    /// Notes the claim of a mission's reward; a repeatable mission starts over.
    void SetGetReward(int idx, bool isRewarded);
    /// Whether the day's bonus is earned and not yet taken.
    bool CanGetRootReward() const;
    void SetGetRootReward();

    int GetCompletedButNotRewardedQuestCount() const;
    /// Completed missions, not counting the merge mission.
    int GetOnceQuestCompleteCount() const;
    int GetCompletedOrRewardedCount() const;

    /// Starts counting minutes of play from zero seconds.
    void StartDailyQuestTimer();
    void CancelToken();
    /// Advances the play-time clock by one frame.
    void Update(double deltaSeconds);

    Shared<game::DailyQuestDataItem> DailyQuestDataItem;

private:
    bool m_isTimerRunning = false;
    double m_secondsPlayed = 0;
};

}  // namespace game
