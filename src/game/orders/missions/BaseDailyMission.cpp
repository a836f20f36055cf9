/*
 * Combines a mission's table row with its saved record and turns two game-wide events into its own
 * changed signal. State is worked out on demand from the record's two flags and the mission's
 * category, so nothing here has to be reset.
 */
#include "game/orders/missions/BaseDailyMission.h"

#include "game/core/EventDelegateManager.h"
#include "game/data/Metadata.h"
#include "game/player/InfoManager.h"

namespace game {

BaseDailyMission::BaseDailyMission(int dailyQuestIdx)
    : QuestInfo(Metadata::DailyQuest.GetInfo(dailyQuestIdx)), _dailyQuestIdx(dailyQuestIdx) {
    const auto events = EventDelegateManager::Instance();
    events->OnDailyMissionChangedEvent.Add(this, &BaseDailyMission::OnMissionCountChanged);
    events->OnItsNewDayEvent.Add(this, &BaseDailyMission::OnNewDay);
}

Shared<DailyQuestItem> BaseDailyMission::GetDailyQuestSaveData() const {
    return InfoManager::Instance()->DailyQuest->GetData(_dailyQuestIdx);
}

int BaseDailyMission::GetCurrentMissionCount() const {
    return InfoManager::Instance()->DailyQuest->GetMissionCount(_dailyQuestIdx);
}

DailyQuestState BaseDailyMission::GetState() const {
    const Shared<DailyQuestItem> record = GetDailyQuestSaveData();
    // A mission without a record counts as not yet completed.
    if (!record || !record->DidComplete) return DailyQuestState::OnGoing;
    if (!record->DidGetReward) return DailyQuestState::Complete;
    // A repeatable mission returns to OnGoing once its reward is taken; the others stay Rewarded.
    return QuestInfo->category == DailyQuestType::Repeat ? DailyQuestState::OnGoing : DailyQuestState::Rewarded;
}

void BaseDailyMission::GetReward() {
    InfoManager::Instance()->DailyQuest->SetGetReward(_dailyQuestIdx, QuestInfo->category == DailyQuestType::Once);
}

void BaseDailyMission::OnMissionCountChanged(Shared<DailyQuestItem> record) {
    // Matches by mission type and not by index, so a change reaches each mission that counts the
    // same thing.
    if (record && QuestInfo && record->MissionType == QuestInfo->mission_type) changed.Raise();
}

}  // namespace game
