#pragma once

#include "engine/base/Signal.h"
#include "game/core/Prelude.h"
#include "game/data/daily/DailyQuestInfo.h"

namespace game {

struct DailyQuestItem;

enum class DailyQuestState : int { OnGoing = 0, Complete = 1, Rewarded = 2 };

/// One daily mission: its table row and its saved record. The record is looked up for every answer, because each new
/// day replaces it.
class BaseDailyMission : public Object {
public:
    explicit BaseDailyMission(int dailyQuestIdx);

    int GetIdx() const { return _dailyQuestIdx; }
    /// -1 without a table row.
    int GetRewardIdx() const { return QuestInfo ? QuestInfo->reward_id : -1; }
    Shared<DailyQuestItem> GetDailyQuestSaveData() const;
    /// -1 without a record.
    int GetCurrentMissionCount() const;
    DailyQuestState GetState() const;
    bool CanGetReward() const { return GetState() == DailyQuestState::Complete; }
    /// Records that the reward was taken; the caller pays it.
    virtual void GetReward();

    void OnMissionCountChanged(Shared<DailyQuestItem> record);
    void OnNewDay() { changed.Raise(); }

    Ptr<const DailyQuestInfo::Info> QuestInfo;
    /// The count has moved or started over.
    Signal<> changed;

private:
    int _dailyQuestIdx = -1;
};

}  // namespace game
