#pragma once

#include <vector>
#include "engine/ui/UiFwd.h"
#include "game/ui/BaseUI.h"

namespace game {

class DataStack_InGame;
class ItemIconManage;
class ProgressBar;
class RewardAnimation;
class UI_State_Group;
struct WaveProgress;

/// Shows the reward of the current wave, and hands it out once every order is filled; that starts the next wave.
/// Its node carries a UI_State_Group, which is Complete while the reward can be claimed.
class Quest_QuestWavePopup : public BaseUI {
public:
    void Init();
    void OnActive() override;
    void OnInactive() override;

    /// Acts once for each opening.
    void OnButton_Claim();
    void OnButton_CantClaim();
    void OnButton_Close() { SetActive(false); }

    Ref<Button> m_pBG;
    Ref<Text> m_pText_Info;
    Ref<Button> m_pButton_Close;
    Ref<Button> m_pButton_Confirm;
    /// Carries a ProgressBar.
    Ref<Node> m_pProgressBar;
    Ref<Text> m_pQuestCountText;
    Ref<UI_State_Group> m_pState_Button;
    // One of each for every reward slot.
    std::vector<Ref<ItemIconManage>> _rewardIcons;
    std::vector<Ref<RewardAnimation>> _rewardAnims;

protected:
    void OnDestroy() override;

private:
    void ShowRewards();
    void ShowProgress(const WaveProgress& wave);
    void FlyRewards();

    std::vector<int> _rewardItemIndexs;
    Shared<DataStack_InGame> _dataStack;
    bool _canClaim = false;
};

}  // namespace game
