#include "game/shop/jewels/AllIapPopup.h"

#include "engine/ui/Ui.h"
#include "game/shop/jewels/AllIapItem.h"
#include "game/ui/BaseUI.h"

namespace game {

void AllIapPopup::Awake() {
    BaseUI::Awake();
    CloseWith({_closeButton, _bgButton});
}

void AllIapPopup::Init() {
    for (const Ref<AllIapItem>& item : _iapItems) item->Init();
}

void AllIapPopup::OnActive() {
    BaseUI::OnActive();
    GetNode().SetAsLastSibling();
    // Each time, because the store may not have known its prices before.
    Init();
}

}  // namespace game
