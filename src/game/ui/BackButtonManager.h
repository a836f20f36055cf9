#pragma once

#include "game/core/Singleton.h"

namespace game {

/// Counts the open popups, so that idle hints stay quiet while one covers the board, and answers the back key with the
/// exit confirmation.
class BackButtonManager : public Singleton<BackButtonManager> {
public:
    void AddOpenedPopupCount();
    /// Raises PopupAllClosed when the last one closes; a surplus call changes nothing.
    void RemoveOpenedPopupCount();
    int PopupCount() const { return _openedPopupCount; }

    /// Once per frame.
    void Update();
    /// The player confirmed the exit: quits, which saves on the device and uploads when signed in.
    void OnApplicationQuit();

private:
    void OpenExitPopup();

    int _openedPopupCount = 0;
    Ref<Node> m_pExitPopup;
};

}  // namespace game
