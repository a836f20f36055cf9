/*
 * Keeps a list of missions built from the metadata table, one for each row, and moves their counts
 * towards the row's goal. Counts from callers and from the play-time clock both go through
 * AddMissoinCount, which also raises the record's CompleteCount; the day's bonus is judged by that
 * number. A saved record is mended against the table before it is installed. ResetAll builds a new
 * record, stamps its date and restarts the clock, while ShouldReset just tells the caller that a
 * reset is due.
 */
#include "game/player/parts/UserData_DailyQuest.h"

#include <fmt/format.h>
#include <algorithm>

#include "game/core/Debug.h"
#include "game/core/EventDelegateManager.h"
#include "game/data/GameDefine.h"
#include "game/data/Metadata.h"
#include "game/player/Arithmetic.h"
#include "game/player/InfoManager.h"
#include "game/player/PlayerPrefsKey.h"
#include "game/player/save/RecordJson.h"

namespace game {

namespace {

constexpr double kSecondsPerPlayTimePoint = 60;
constexpr int kPlayTimeMissionIdx = 5;
constexpr int kDefaultPlayTimeGoal = 40;

using Missions = std::vector<Shared<DailyQuestItem>>;

// Gives the first match in list order, or null when nothing matches.
Shared<DailyQuestItem> FindMission(const Missions& missions, auto matches) {
    const auto found = std::ranges::find_if(missions, [&](const auto& mission) { return matches(*mission); });
    return found == missions.end() ? nullptr : *found;
}

int CountMissions(const Missions& missions, auto matches) {
    return static_cast<int>(std::ranges::count_if(missions, [&](const auto& mission) { return matches(*mission); }));
}

std::string NameOf(DailyMissionType type) {
    switch (type) {
        case DailyMissionType::Merge: return "Merge";
        case DailyMissionType::UseCooker: return "UseCooker";
        case DailyMissionType::SellItem: return "SellItem";
        case DailyMissionType::QuestComplete: return "QuestComplete";
        case DailyMissionType::UseEnergy: return "UseEnergy";
        case DailyMissionType::PlayTime: return "PlayTime";
    }
    // Reached by a value outside the named types, which is then shown as its number.
    return std::to_string(static_cast<int>(type));
}

// Without row 5 in the table the goal is 40, so the clock still has a point at which to stop.
int PlayTimeGoal() {
    const auto row = Metadata::DailyQuest.Infos().Find(kPlayTimeMissionIdx);
    return row ? row->mission_count : kDefaultPlayTimeGoal;
}

/// Keeps the first mission of each row of the table, with the row's type, and adds a new one for a row that has none.
StoredPart::Mends MendMissions(DailyQuestDataItem& record) {
    StoredPart::Mends mends;
    const auto& rows = Metadata::DailyQuest.Infos();
    // Against an empty table each saved mission would count as unknown and be dropped, so the
    // record is left as it is.
    if (rows.empty()) return mends;
    Missions kept;
    for (const auto& mission : record.dataList) {
        const auto row = rows.Find(mission->Idx);
        // A second mission with the same Idx is dropped just like one without a row, so the first
        // keeps its progress. With rows 1 to 3 and saved missions 3, 1, 1, 9, the kept list is 3,
        // 1.
        if (!row || FindMission(kept, [&](const auto& other) { return other.Idx == mission->Idx; })) {
            mends.push_back(fmt::format("mission {} is dropped", mission->Idx));
            continue;
        }
        // Counts find their mission by type, so an outdated type would send them to the wrong one.
        if (mission->MissionType != row->mission_type) {
            mends.push_back(fmt::format("mission {} is of type {}", mission->Idx, NameOf(row->mission_type)));
            mission->MissionType = row->mission_type;
        }
        kept.push_back(mission);
    }
    // The list shows in its own order, which is the table's.
    Missions ordered;
    // Walking the table gives its order: a kept list of 3, 1 becomes 1, 2, 3, where 2 is newly
    // made.
    for (const auto& [idx, row] : rows) {
        if (auto mission = FindMission(kept, [idx](const auto& mission) { return mission.Idx == idx; })) {
            ordered.push_back(std::move(mission));
            continue;
        }
        mends.push_back(fmt::format("mission {} is new", idx));
        ordered.push_back(MakeShared<DailyQuestItem>(DailyQuestItem{.MissionType = row.mission_type, .Idx = idx}));
    }
    record.dataList = std::move(ordered);
    return mends;
}

}  // namespace

UserData_DailyQuest::UserData_DailyQuest(InfoManager& player)
    : StoredPart(player, PlayerPrefsKey::UserData_DailyQuest, Flush::Later, {ServerSaveType::DailyQuest}),
      DailyQuestDataItem(MakeShared<game::DailyQuestDataItem>()) {}

std::string UserData_DailyQuest::GetDataString() const {
    return RecordToJson(*DailyQuestDataItem);
}

void UserData_DailyQuest::CreateData() {
    DailyQuestDataItem = MakeShared<game::DailyQuestDataItem>();
}

StoredPart::Installer UserData_DailyQuest::ParseData(const std::string& data) {
    const auto record = MakeShared<game::DailyQuestDataItem>(RecordFromJson<game::DailyQuestDataItem>(data));
    Mends mends = MendMissions(*record);
    return Mended([this, record] { DailyQuestDataItem = record; }, data, std::move(mends));
}

void UserData_DailyQuest::Init() {
    CreateData();
    MakeNewMissionList();
}

void UserData_DailyQuest::MakeNewMissionList() {
    DailyQuestDataItem->dataList.clear();
    for (const auto& [idx, row] : Metadata::DailyQuest.Infos()) {
        DailyQuestDataItem->dataList.push_back(
            MakeShared<DailyQuestItem>(DailyQuestItem{.MissionType = row.mission_type, .Idx = idx}));
    }
}

bool UserData_DailyQuest::ShouldReset() const {
    return DailyQuestDataItem->questDate < DateTime::Today();
}

void UserData_DailyQuest::ResetAll() {
    // Init puts another record in place, so the date has to be set after it; set earlier, it would
    // be lost with the old record.
    Init();
    DailyQuestDataItem->questDate = DateTime::Now();
    StartDailyQuestTimer();
    SaveData();
}

void UserData_DailyQuest::AddMissoinCount(DailyMissionType missionType, int count) {
    if (Player().Quest->GetCurrentQuestWaveIndex() < GameDefine::open_questwave_dailyquest) return;
    const auto mission = GetData(missionType);
    if (!mission) return Debug::LogError(NameOf(missionType) + "에 맞는 일일 퀘스트 저장 데이터가 없습니다.");
    const auto row = Metadata::DailyQuest.GetInfo(mission->Idx);
    // A mission that stands at its goal stops here, so further counts neither raise CompleteCount
    // again nor cause another save.
    if (!row || mission->CurrentMissionCount == row->mission_count) return;

    int& progress = mission->CurrentMissionCount;
    AddSaturating(progress, count);
    // With 38 of 40 done, a count of 5 gives 43, which is cut to 40 and completes the mission. A
    // negative count cannot take the progress below 0.
    progress = std::max(0, std::min(progress, row->mission_count));
    mission->DidComplete = progress == row->mission_count;
    if (mission->DidComplete) AddSaturating(DailyQuestDataItem->CompleteCount, 1);
    EventDelegateManager::Instance()->DailyMissionCountChanged(mission);
    SaveData();
}

Shared<DailyQuestItem> UserData_DailyQuest::GetData(int idx) const {
    return FindMission(DailyQuestDataItem->dataList, [idx](const auto& mission) { return mission.Idx == idx; });
}

Shared<DailyQuestItem> UserData_DailyQuest::GetData(DailyMissionType missionType) const {
    return FindMission(DailyQuestDataItem->dataList,
                       [=](const auto& mission) { return mission.MissionType == missionType; });
}

int UserData_DailyQuest::GetMissionCount(int idx) const {
    const auto mission = GetData(idx);
    return mission ? mission->CurrentMissionCount : -1;
}

void UserData_DailyQuest::SetGetReward(int idx, bool isRewarded) {
    const auto mission = GetData(idx);
    if (!mission) return Debug::LogError(fmt::format("{0}에 해당하는 UserData_DailyQuestData 가 없습니다.", idx));
    const auto row = Metadata::DailyQuest.GetInfo(idx);
    if (!row) return;
    // A repeatable mission is replaced by a blank one whatever isRewarded says, so it can be
    // completed again. CompleteCount is left alone, so each further round also counts towards the
    // day's bonus.
    if (row->category == DailyQuestType::Repeat) {
        *mission = {.MissionType = mission->MissionType, .Idx = idx};
    } else {
        mission->DidGetReward = isRewarded;
    }
    SaveData();
}

bool UserData_DailyQuest::CanGetRootReward() const {
    // The list could not give this number, because a repeatable mission no longer shows as
    // complete once its reward is claimed.
    return !DailyQuestDataItem->DidGetReward && DailyQuestDataItem->CompleteCount >= GameDefine::daily_task_bonus_count;
}

void UserData_DailyQuest::SetGetRootReward() {
    DailyQuestDataItem->DidGetReward = true;
    SaveData();
}

int UserData_DailyQuest::GetCompletedButNotRewardedQuestCount() const {
    return CountMissions(DailyQuestDataItem->dataList,
                         [](const auto& mission) { return mission.DidComplete && !mission.DidGetReward; });
}

int UserData_DailyQuest::GetOnceQuestCompleteCount() const {
    return CountMissions(DailyQuestDataItem->dataList, [](const auto& mission) {
        return mission.DidComplete && mission.MissionType != DailyMissionType::Merge;
    });
}

int UserData_DailyQuest::GetCompletedOrRewardedCount() const {
    // A mission that is both complete and rewarded counts once.
    return CountMissions(DailyQuestDataItem->dataList,
                         [](const auto& mission) { return mission.DidComplete || mission.DidGetReward; });
}

void UserData_DailyQuest::StartDailyQuestTimer() {
    m_isTimerRunning = true;
    m_secondsPlayed = 0;
}

void UserData_DailyQuest::CancelToken() {
    m_isTimerRunning = false;
}

void UserData_DailyQuest::Update(double deltaSeconds) {
    if (!m_isTimerRunning) return;
    m_secondsPlayed += deltaSeconds;
    if (m_secondsPlayed < kSecondsPerPlayTimePoint) return;
    // Seconds beyond the minute are dropped: a frame that brings the total to 61.5 earns one point
    // and the clock starts from 0 again. Even a single frame of 180 seconds earns just one.
    m_secondsPlayed = 0;
    AddMissoinCount(DailyMissionType::PlayTime, 1);
    const auto mission = GetData(DailyMissionType::PlayTime);
    // The count may not have moved, because AddMissoinCount ignores it before missions open; the
    // clock then runs on. It stops once the goal is reached or when the list has no play-time
    // mission.
    if (!mission || mission->CurrentMissionCount >= PlayTimeGoal()) CancelToken();
}

}  // namespace game
