#pragma once

#include "game/player/listeners/HudListener.h"

namespace game {

/// Carries the calls of the player's state to the bars, the popups and the tutorial. A bar that has not yet entered
/// the scene's context is skipped: it reads the state when it is set up.
class PlayerHudListener : public HudListener {
public:
    void OnChangeEXPValue() override;
    void OnChangeUILevel() override;
    void ActiveShop(bool isShown) override;
    void SetCollectionBookRedDot(bool isShown) override;
    void CheckUIActive() override;
    void RefreshHousingQuestButton() override;
    void OnCreateToastMessage(const std::string& textKey) override;
    void OnCreateIngameItemLevelUpPopup(int itemIndex) override;
    void OnCreateRewardListCautionPopup(int itemIndex) override;
    void OpenQuestWavePopup() override;
    void OnCreateTutorialPopup(TutorialType step) override;
    void OnCheckTutorialUserAction(TutorialType step) override;
};

}  // namespace game
