#pragma once

#include <map>
#include <vector>

#include "engine/ui/UiFwd.h"
#include "game/core/RewardType.h"
#include "game/data/progress/OutGameQuestInfo.h"
#include "game/ui/BaseUI.h"

namespace game {

class BottomPart;
class DataStack_InGame;
class RewardAnimation;
class SimpleRewardItemIcon;
class TopPart;
class UI_State_Group;

/// Shows the current housing quest with its price, its rewards and the star wave that it adds to. Its button pays for
/// the quest and hands over to the world, where the spot is restored.
class OutGameQuestPopup : public BaseUI {
public:
    void OnActive() override;
    void OnInactive() override;
    void OnEnableComplete() override { CheckTutorial(); }

    void Setup();
    /// Shows whether the quest can be paid.
    void Refresh();
    void SetWavePanel();
    /// Everything is paid and saved at once; the rest of the task is show.
    Task<> CompleteQuest();
    void OnClickStarBoxButton();
    void Close();
    void CheckAndDoOtherAction();

    /// Starts the tutorial step that points at the complete button, when it is due.
    void CheckTutorial();
    void CompleteTutorial();
    /// The centre and the size of the complete button, in the canvas's world.
    Vec3 GetConfirmButtonPos() const;
    Vec3 GetConfirmButtonSize() const;

    Ref<Text> _title, _subTitle, _cost, _footer;
    Ref<Button> _closeButton, _bgButton, _completeButton;
    Ref<UI_State_Group> _completeState;
    Ref<Image> _questThumbs;
    std::vector<Ref<SimpleRewardItemIcon>> _rewards;

    Ref<Node> _starBoxPanel;
    Ref<Slider> _gauge;
    Ref<Text> _starBoxProgressCount;
    Ref<Button> _starBoxButton;
    Ref<Node> _starRewardPanel;
    std::vector<Ref<SimpleRewardItemIcon>> _starBoxRewards;
    Ref<Node> _starIcon;
    Ref<RewardAnimation> _starRewardAnim;

    Ref<TopPart> _uiTop;
    Ref<BottomPart> _uiBottom;

protected:
    void Awake() override;

private:
    void ShowRewards();
    void GrantStars();
    void GrantExpAndEnergy();
    void GrantItems();
    Task<> HandOverToWorld(int questIndex);

    Ptr<const OutGameQuestInfo::Info> _outgameQuestInfo;
    Shared<DataStack_InGame> _dataStack;
    /// The icons from which the rewards fly. The first item is under Item and the second under None.
    std::map<RewardType, Ref<SimpleRewardItemIcon>> _rewardStartPos;
};

}  // namespace game
