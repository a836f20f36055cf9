#pragma once

#include "engine/ui/UiFwd.h"
#include "game/data/progress/OutGameQuestInfo.h"
#include "game/ui/UI_MonoBehaviour.h"

namespace game {

class DataStack_InGame;

/// The two buttons that lead to the current housing quest: the world view's, which shows how much of the price has
/// been saved up, and the one beside the orders, which appears only while the quest can be paid.
class HousingQuestButtonManage : public UI_MonoBehaviour {
public:
    void Init();
    /// Redraws both buttons. Only SetHousingQuestButton shows the world view's.
    void Refresh();
    void SetHousingQuestButton(bool isIngame);
    /// Whether the last refresh found the quest affordable.
    bool CanClearQuest() const { return _canClearQuest; }

    void OpenHousingQuestPopup(const OutGameQuestInfo::Info& housingQuestInfo);
    void OnButton_HousingQuest(const OutGameQuestInfo::Info& pQuestInfo) { OpenHousingQuestPopup(pQuestInfo); }
    void OnButton_HousingQuest_InGame(const OutGameQuestInfo::Info& pQuestInfo) { OpenHousingQuestPopup(pQuestInfo); }

    /// Starts the tutorial step that points at the button, when it is due.
    void CheckTutorial(int housingQuestIndex);
    void CompleteTutorial(int housingQuestIndex);
    /// The centre and the size of the board view's button, in the canvas's world.
    Vec3 GetInGameHousingQuestButtonPos() const;
    Vec3 GetInGameHousingQuestButtonSize() const;

    Ref<Button> _housingQuestButton, _ingameHousingQuestButton;
    /// These two carry a Text.
    Ref<Node> m_pHousingQuestTitle, m_pQuestCount;
    Ref<Node> m_pProgressBar;
    Ref<Node> m_pCompleteIcon, m_pCompleteIcon_InGame;

private:
    void HideButtons();
    void ShowTitle();
    void ShowProgress(const OutGameQuestInfo::Info& quest);
    /// Has the order strip make room for the button, or take it back.
    void SetQuestLinePadding(bool isButtonShown);

    Shared<DataStack_InGame> _dataStack;
    bool _canClearQuest = false;
};

}  // namespace game
