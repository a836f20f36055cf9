#pragma once

#include "engine/ui/UiFwd.h"
#include "game/orders/missions/BaseDailyMission.h"
#include "game/ui/UI_MonoBehaviour.h"

namespace game {

class UI_State_Group;

/// One row of the daily missions popup: the task, its progress, and the reward that a tap claims.
class DailyMissionItem : public UI_MonoBehaviour {
public:
    void Init(int idx);
    /// Redraws the whole row.
    void Refresh();
    /// Redraws the progress and the state.
    void SetMissionCount();
    /// Claims the reward, or describes a reward item that is not yet earned.
    void OnClickReward();
    void GetReward();

    DailyQuestState GetState() const { return _dailyMissionData->GetState(); }
    int GetIdx() const { return _dailyMissionData->GetIdx(); }
    Shared<DailyQuestItem> GetSaveData() const { return _dailyMissionData->GetDailyQuestSaveData(); }
    bool HasMission() const { return static_cast<bool>(_dailyMissionData); }

    /// Normal, Complete, or Disable once rewarded.
    Ref<UI_State_Group> _rootStateGroup;
    Ref<Text> _missionTitle;
    Ref<Slider> _questGauge;
    Ref<Text> _currentMissionCountText;
    Ref<Text> _totalMissionCountText;
    /// Index_0 to Index_5, in the order of DailyMissionType.
    Ref<UI_State_Group> _missionIconGroup;
    Ref<Image> _rewardIcon;
    Ref<Text> _rewardAmountText;
    Ref<Button> _rewardButton;
    /// A reward was paid: its sprite's name, where its flight starts, and its type.
    Signal<const std::string&, Ref<Node>, RewardType> OnGetReward;

private:
    void ShowReward();

    Shared<BaseDailyMission> _dailyMissionData;
};

}  // namespace game
