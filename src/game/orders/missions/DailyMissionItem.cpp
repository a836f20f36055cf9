/*
 * Drives one mission row: it turns a BaseDailyMission into text, icon, gauge and look, and pays
 * the reward on a tap. Init binds the row to a mission and must come first, since the drawing and
 * claiming methods read _dailyMissionData without a check. Later progress arrives through the
 * mission's changed signal, which redraws the gauge and the state. A claim runs from OnClickReward
 * through GetReward and Pay, and ends by raising OnGetReward with what a listener needs to show
 * the reward flying.
 */
#include "game/orders/missions/DailyMissionItem.h"

#include "engine/text/Localization.h"
#include "engine/ui/Ui.h"
#include "game/core/assets/SpriteManager.h"
#include "game/data/Metadata.h"
#include "game/player/InfoManager.h"
#include "game/player/RewardSound.h"
#include "game/ui/CommonUIHelper.h"
#include "game/ui/states/UI_State_Group.h"

namespace game {
namespace {

using Mission = DailyQuestInfo::Info;

/// Empty for a kind of reward that missions do not pay.
std::string RewardSpriteOf(const Mission& mission) {
    switch (mission.reward_type) {
        case RewardType::Jewel: return "top_jewel";
        case RewardType::Gold: return "top_coin";
        case RewardType::Energy: return "top_energy";
        case RewardType::Time_Skip_Cooking: return "top_cookboost";
        case RewardType::Item: return Metadata::IngameItem.GetInfo(mission.reward_id)->image;
        default: return {};
    }
}

/// False for a kind of reward that missions do not pay.
bool Pay(const Mission& mission) {
    const Ptr<InfoManager> player = InfoManager::Instance();
    const int amount = mission.reward_count;
    switch (mission.reward_type) {
        case RewardType::Jewel: player->UserData->AddJewel(amount); return true;
        case RewardType::Energy: player->UserData->AddEnergy(amount); return true;
        case RewardType::Time_Skip_Cooking: player->UserData->AddCookBoost(amount, "DAILY_QUEST"); return true;
        case RewardType::Gold:
            player->UserData->AddGold(amount);
            // Unlike the others, gold does not upload itself.
            player->UserData->SaveData();
            return true;
        case RewardType::Item:
            // The id is repeated once per piece: item 7 with a count of 3 becomes {7, 7, 7}. A
            // negative count is raised to 0 first, because as a vector size it would turn into a
            // huge number.
            player->RewardList->AddRewardItems(std::vector<int>(std::max(0, amount), mission.reward_id));
            return true;
        default: return false;
    }
}

eStateList LookOf(DailyQuestState state) {
    if (state == DailyQuestState::OnGoing) return eStateList::Normal;
    return state == DailyQuestState::Complete ? eStateList::Complete : eStateList::Disable;
}

eStateList IconOf(DailyMissionType type) {
    // Subtracting Merge makes it number 0, so the result lines up with the states counted from
    // Index_0.
    return IndexState(static_cast<int>(type) - static_cast<int>(DailyMissionType::Merge));
}

}  // namespace

void DailyMissionItem::Init(int idx) {
    // A second call with the same idx keeps the mission object and its subscription, so changed
    // does not call SetMissionCount twice. The row is still redrawn.
    if (!_dailyMissionData || GetIdx() != idx) {
        _dailyMissionData = MakeShared<BaseDailyMission>(idx);
        _dailyMissionData->changed.Add(this, &DailyMissionItem::SetMissionCount);
        _rewardButton->onClick.Set(this, &DailyMissionItem::OnClickReward);
    }
    Refresh();
}

void DailyMissionItem::Refresh() {
    const Mission& mission = *_dailyMissionData->QuestInfo;
    _missionTitle->SetText(Localization::Format(mission.mission_desc, mission.mission_count));
    _totalMissionCountText->SetText("/" + std::to_string(mission.mission_count));
    _missionIconGroup->ChangeState(IconOf(mission.mission_type));
    ShowReward();
    SetMissionCount();
}

void DailyMissionItem::ShowReward() {
    const Mission& mission = *_dailyMissionData->QuestInfo;
    const std::string sprite = RewardSpriteOf(mission);
    if (sprite.empty()) return;
    const bool isCounted =
        mission.reward_type == RewardType::Item || mission.reward_type == RewardType::Time_Skip_Cooking;
    _rewardIcon->SetSprite(SpriteManager::Instance()->GetSprite(sprite));
    _rewardAmountText->SetText((isCounted ? "X" : "") + std::to_string(mission.reward_count));
}

void DailyMissionItem::SetMissionCount() {
    const int count = std::max(0, _dailyMissionData->GetCurrentMissionCount());
    // A goal of 0 would divide by zero, so the gauge counts it as 1. With 3 of 5 done it gets 0.6.
    const int goal = std::max(1, _dailyMissionData->QuestInfo->mission_count);
    _questGauge->SetValue(static_cast<float>(count) / static_cast<float>(goal));
    _currentMissionCountText->SetNumber(count);
    _rootStateGroup->ChangeState(LookOf(GetState()));
}

void DailyMissionItem::OnClickReward() {
    if (_dailyMissionData->CanGetReward()) {
        GetReward();
    } else if (_dailyMissionData->QuestInfo->reward_type == RewardType::Item) {
        CommonUIHelper::Instance()->OpenItemDescriptionPopup(_dailyMissionData->GetRewardIdx());
    }
}

void DailyMissionItem::GetReward() {
    const Mission& mission = *_dailyMissionData->QuestInfo;
    // Pay comes before the mission is marked as rewarded: when it answers false, nothing is marked
    // and no flight is announced. The state is checked here too, because GetReward can be called
    // without OnClickReward.
    if (_dailyMissionData->CanGetReward() && Pay(mission)) {
        PlayRewardSound(mission.reward_type);
        _dailyMissionData->GetReward();
        OnGetReward.Raise(RewardSpriteOf(mission), _rewardIcon->GetNode(), mission.reward_type);
    }
    SetMissionCount();
}

}  // namespace game
