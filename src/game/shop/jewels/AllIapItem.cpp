/*
 * Fills one row from the product table and the store's price, and starts its purchase. Init has to
 * run before Purchase, because it finds the button.
 */
#include "game/shop/jewels/AllIapItem.h"

#include "engine/text/Localization.h"
#include "engine/ui/Ui.h"
#include "game/data/Metadata.h"
#include "game/online/IAPManager.h"

namespace game {

void AllIapItem::Init() {
    _purchaseButton = GetComponent<Button>();
    _purchaseButton->onClick.Set(this, &AllIapItem::Purchase);
    const auto product = Metadata::ShopIAP.GetInfo_byProductID(_productId);
    GetNode().SetActive(static_cast<bool>(product));
    if (!product) return;
    _name->SetText(Localization::Get(product->title));
    _price->SetText(IAPManager::Instance()->GetPrice(_productId));
}

void AllIapItem::Purchase() {
    _purchaseButton->SetInteractable(false);
    // Serves as both callbacks. It holds the button instead of the row, and tests it because the
    // purchase may outlast the popup.
    const Action release = [button = _purchaseButton] {
        if (button) button->SetInteractable(true);
    };
    IAPManager::Instance()->Purchase(_productId, release, release);
}

}  // namespace game
