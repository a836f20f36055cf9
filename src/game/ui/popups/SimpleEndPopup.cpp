/*
 * Runs a copy of the stored callback, then hides the node.
 */
#include "game/ui/popups/SimpleEndPopup.h"

namespace game {

void SimpleEndPopup::OnClickClose() {
    if (const Action onClose = OnClose) onClose();
    GetNode().SetActive(false);
}

}  // namespace game
