/*
 * Lets either of two buttons close a purely informative popup.
 */
#include "game/shop/popups/CookBoosterPopup.h"

#include "engine/ui/Ui.h"

namespace game {

void CookBoosterPopup::Start() {
    CloseWith({_closeButton, _bgButton});
}

}  // namespace game
