/*
 * Passes only real changes of state on to the shared popup counter.
 */
#include "game/ui/OpenPopupMark.h"

#include "game/ui/BackButtonManager.h"

namespace game {

void OpenPopupMark::SetOpen(bool isOpen) {
    if (m_isOpen == isOpen) return;
    m_isOpen = isOpen;
    const auto counter = BackButtonManager::Instance();
    // OnDestroy also comes through here, when the manager may already be gone.
    if (!counter) return;
    if (isOpen)
        counter->AddOpenedPopupCount();
    else
        counter->RemoveOpenedPopupCount();
}

}  // namespace game
