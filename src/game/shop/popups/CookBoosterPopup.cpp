#include "game/shop/popups/CookBoosterPopup.h"

#include "engine/ui/Ui.h"

namespace game {

void CookBoosterPopup::Start() {
    for (const Ref<Button>& button : {_closeButton, _bgButton}) button->onClick.Set(this, [this] { SetActive(false); });
}

}  // namespace game
