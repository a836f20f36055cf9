#pragma once

#include <deque>
#include <vector>
#include "engine/async/Cancellation.h"
#include "engine/base/DateTime.h"
#include "engine/ui/UiFwd.h"
#include "game/core/RewardType.h"
#include "game/ui/BaseUI.h"

namespace game {

class DailyMissionItem;
class ProgressBar;
class RewardAnimation;
class UI_BottomManage;
class UI_State_Group;
class UI_TopManage;

/// The full-screen page of the day's missions: the bonus for completing enough of them, the mission that repeats, the
/// ones that pay once, and the time until they start over. The counting is UserData_DailyQuest's.
class DailyMissionPopup : public BaseUI {
public:
    /// At every start of the in-game scene.
    void Init();
    void OnActive() override;
    void OnInactive() override;

    void Refresh();
    /// Claimable missions first, rewarded ones last.
    void SortMissionList();
    void SetProgressBarState();
    /// Claims the bonus, or describes it while it cannot be claimed.
    void GetReward();
    void ReadyForRewardAnimation(const std::string& spriteName, Ref<Node> start, RewardType rewardType);
    Task<> PlayRewardAnimation(std::string spriteName, Ref<Node> start, RewardType rewardType);
    Task<> Timer();
    void ResetTimer();
    void OnNewDay();
    void OnOnceDailyMissionScrollValueChanged(Vec2 position);

    Ref<Text> _timerText;
    Ref<Text> _missionDescWithParam;
    Ref<ProgressBar> _totalMissionProgress;
    Ref<UI_State_Group> _progressGroup;
    /// In a row that spreads the shown ones evenly.
    std::vector<Ref<Node>> _progressMarks;
    Ref<UI_State_Group> _rewardButtonGroup;
    Ref<Button> _rewardButton;
    Ref<Image> _rewardImage;
    Ref<Text> _dailyMissionTitle;
    Ref<Node> _dailyMissionParent;
    Ref<DailyMissionItem> _repeatMissionItem;
    Ref<Node> _topBlur;
    // The page's own bars, which show only while a reward flies to them.
    Ref<UI_TopManage> _uiTop;
    Ref<UI_BottomManage> _uiBottom;

private:
    void BuildRows();
    void CollectFlights();
    Task<> FlyReward(std::string spriteName, Vec3 start, RewardType rewardType);
    Vec3 LandingPoint(RewardType rewardType) const;

    std::vector<Ref<DailyMissionItem>> _onceMissionItems;
    CancellationSource _cancelToken;
    DateTime _tomorrow;
    /// The flight objects that are free.
    std::deque<Ref<RewardAnimation>> _rewardAnimQueue;
    int _flightsToTop = 0, _flightsToBottom = 0;
};

}  // namespace game
