#pragma once

#include <string>

#include "game/player/enums/TutorialType.h"

namespace game {

/// What the player's state asks of the bars, the popups and the tutorial. Each method stands for the view's method
/// of the same name. The defaults stand for "nothing is on screen".
class HudListener {
public:
    virtual ~HudListener() = default;

    // UI_TopManage.
    virtual void OnChangeEXPValue() {}
    virtual void OnChangeUILevel() {}
    virtual void ActiveShop(bool /*isShown*/) {}

    // UI_BottomManage.
    virtual void SetCollectionBookRedDot(bool /*isShown*/) {}
    virtual void CheckUIActive() {}

    /// HousingQuestButtonManage::Refresh.
    virtual void RefreshHousingQuestButton() {}

    // CommonUIHelper.
    virtual void OnCreateToastMessage(const std::string& /*textKey*/) {}
    virtual void OnCreateIngameItemLevelUpPopup(int /*itemIndex*/) {}
    virtual void OnCreateRewardListCautionPopup(int /*itemIndex*/) {}
    virtual void OpenQuestWavePopup() {}
    virtual void OnCreateTutorialPopup(TutorialType /*step*/) {}
    virtual void OnCheckTutorialUserAction(TutorialType /*step*/) {}
};

}  // namespace game
