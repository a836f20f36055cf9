#pragma once

#include "engine/animation/Tween.h"
#include "engine/ui/UiFwd.h"
#include "game/core/Prelude.h"
#include "game/online/server/Responses.h"

namespace game {

class SettingPopupManage;

/// The side buttons of the world view: the settings, with the badge for linking an account, and the manual save.
class UI_SubManage : public Component {
public:
    void Init();
    void OnRefreshAccountLinkReward();

    void OnButton_Settings();
    /// The mail and screenshot buttons stay hidden.
    void OnButton_Mail() {}
    void OnButton_ScreenShot() {}
    /// Uploads every part, then ignores taps until the cool-down has run out, however the upload ends. While saves
    /// fail, the player is told so again.
    void OnButton_Save();
    void OnUpdateSaveDataSuccess(const BaseResponse& res);
    /// The request layer has already told the player.
    void OnUpdateSaveDataFailure(int /*httpCode*/, int /*errorCode*/) {}
    void OnUpdateSaveProcessDone();

    Ref<Button> m_pObject_Settings, m_pObject_Mail, m_pObject_ScreenShot, m_pObject_Save;
    Ref<Node> m_pObject_RewardJewel;
    /// Its fill amount is the cool-down that remains.
    Ref<Image> m_pObject_Save_Dim;

private:
    Tween m_pUpdateSaveTween;
    bool m_IsProcessUpdateSave = false;
    Ref<SettingPopupManage> _settingPopup;
};

}  // namespace game
