#include "game/ui/BackButtonManager.h"

#include "engine/input/Input.h"
#include "game/core/EventDelegateManager.h"
#include "game/ui/CommonUIHelper.h"

namespace game {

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

// The end of the game saves and uploads, as for every other way out, so that it happens once.
void BackButtonManager::OnApplicationQuit() {
    Engine::Current().Quit();
}

}  // namespace game
