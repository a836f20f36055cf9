/*
 * Sets up the side buttons and makes the settings popup once, hidden, for OnButton_Settings to
 * show later. A manual save stores the data on the device, raises the versions and sends
 * everything to the server, while a tween empties the dim image and a flag blocks further saves.
 * The end of the tween lifts the block; the server's answer has no part in it.
 */
#include "game/ui/hud/UI_SubManage.h"

#include "engine/ui/Ui.h"
#include "game/core/assets/AddressableManager.h"
#include "game/data/GameDefine.h"
#include "game/online/ServerManager.h"
#include "game/online/SettingPopupManage.h"
#include "game/online/WhileAlive.h"
#include "game/online/title/StorageAlerts.h"
#include "game/player/InfoManager.h"
#include "game/ui/CommonUIHelper.h"
#include "platform/Services.h"

namespace game {
namespace {

bool IsAccountLinked() {
    const auto user = platform::Services::Current().Identity().CurrentUser();
    // One of the two providers is enough. Without a current user the account counts as not linked.
    return user && (user->IsLinked(platform::kGoogleProviderId) || user->IsLinked(platform::kAppleProviderId));
}

}  // namespace

void UI_SubManage::Init() {
    // The handler is bound to hidden buttons too, so showing one later needs no further wiring.
    const auto setUp = [this](Button& button, bool isShown, void (UI_SubManage::*handler)()) {
        button.GetNode().SetActive(isShown);
        button.onClick.Set(this, handler);
    };
    setUp(*m_pObject_Settings, true, &UI_SubManage::OnButton_Settings);
    setUp(*m_pObject_Mail, false, &UI_SubManage::OnButton_Mail);
    setUp(*m_pObject_ScreenShot, false, &UI_SubManage::OnButton_ScreenShot);
    setUp(*m_pObject_Save, true, &UI_SubManage::OnButton_Save);
    // The badge needs both conditions: the reward not yet taken and no account linked.
    m_pObject_RewardJewel->SetActive(!InfoManager::Instance()->UserData->IsAccountLinkRewarded() && !IsAccountLinked());

    // Init may run again, and the popup from the first run is then kept and not made twice.
    if (_settingPopup) return;
    const Ref<Node> made = AddressableManager::Instance()->InstantiateAsync("Setting_Popup");
    if (!made) return;
    _settingPopup = made->GetComponent<SettingPopupManage>();
    _settingPopup->SetActive(false);
    _settingPopup->FinishClosing();
}

void UI_SubManage::OnRefreshAccountLinkReward() {
    m_pObject_RewardJewel->SetActive(!IsAccountLinked());
}

void UI_SubManage::OnButton_Settings() {
    _settingPopup->SetActive(true);
    _settingPopup->Init();
}

void UI_SubManage::OnButton_Save() {
    if (m_IsProcessUpdateSave) return;
    // Raised before the work starts, so that further taps return at the check above until
    // OnUpdateSaveProcessDone clears it.
    m_IsProcessUpdateSave = true;
    m_pObject_Save_Dim->GetNode().SetActive(true);
    // The last cool-down left the amount at 0, so it is filled again before the tween runs it
    // down.
    m_pObject_Save_Dim->SetFillAmount(1);
    m_pUpdateSaveTween =
        TweenFillAmount(*m_pObject_Save_Dim, 0, GameDefine::user_data_force_save_interval_sec).OnComplete([this] {
            OnUpdateSaveProcessDone();
        });

    const auto player = InfoManager::Instance();
    // Comes before the upload, so that a failure of this very save is already one to tell the
    // player about.
    RemindAtNextFailedSave();
    // The raised versions are stored at once, so the parts that they describe must be too.
    player->SaveAllLocalData();
    player->UpdateAllDataVersions();
    // The answer can arrive after this bar is gone, so both handlers are wrapped in WhileAlive.
    ServerManager::Instance()->Server_UpdateSaveData(WhileAlive(this, &UI_SubManage::OnUpdateSaveDataSuccess),
                                                     WhileAlive(this, &UI_SubManage::OnUpdateSaveDataFailure),
                                                     player->ServerSaveTypeAllList);
}

void UI_SubManage::OnUpdateSaveDataSuccess(const BaseResponse& /*res*/) {
    CommonUIHelper::Instance()->OnCreateToastMessage("toast_message_user_data_saved");
}

void UI_SubManage::OnUpdateSaveProcessDone() {
    m_pObject_Save_Dim->GetNode().SetActive(false);
    m_IsProcessUpdateSave = false;
}

}  // namespace game
