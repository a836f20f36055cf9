#include "game/ui/BackButtonManager.h"

#include "engine/input/Input.h"
#include "game/core/EventDelegateManager.h"
#include "game/online/ServerManager.h"
#include "game/player/InfoManager.h"
#include "game/ui/CommonUIHelper.h"

namespace game {
namespace {

/// How long a player who wants to leave waits for the upload. The save is on the device by then.
constexpr double kUploadTimeoutSeconds = 5;

void Quit() {
    Engine::Current().Quit();
}

}  // namespace

void BackButtonManager::AddOpenedPopupCount() {
    ++_openedPopupCount;
    EventDelegateManager::Instance()->PopupOpened();
}

void BackButtonManager::RemoveOpenedPopupCount() {
    if (_openedPopupCount == 0) return;
    if (--_openedPopupCount == 0) EventDelegateManager::Instance()->PopupAllClosed();
}

void BackButtonManager::Update() {
    if (Input::KeyDown(Key::Escape) && !m_pExitPopup) OpenExitPopup();
}

void BackButtonManager::OpenExitPopup() {
    const Action dismiss = [this] { m_pExitPopup = nullptr; };
    m_pExitPopup = CommonUIHelper::Instance()->OpenCommonPopup(
        CommonPopupType::TwoButton, "popup_exit_title", "popup_exit_desc", "popup_exit_confirm", "popup_exit_cancel",
        true, [this] { OnApplicationQuit(); }, dismiss, dismiss);
}

void BackButtonManager::OnApplicationQuit() {
    const Ptr<InfoManager> player = InfoManager::Instance();
    const Ptr<ServerManager> server = ServerManager::Instance();
    player->SaveAllLocalData();
    if (!server || !server->IsInitDone()) return Quit();

    QuitAfterTimeout().Forget();
    CommonUIHelper::Instance()->OnCreateServerLoadingPopup();
    player->UpdateAllDataVersions();
    server->Server_UpdateSaveData([](const BaseResponse&) { Quit(); }, [](int, int) { Quit(); },
                                  player->ServerSaveTypeAllList, Quit);
}

Task<> BackButtonManager::QuitAfterTimeout() {
    co_await Delay(kUploadTimeoutSeconds);
    Quit();
}

}  // namespace game
