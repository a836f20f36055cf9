/*
 * Fills a purchase popup with its texts and the store's price, and binds its buttons. Closing by
 * the button or the dim only hides it, while buying hands the product to the store manager and
 * leaves the popup open.
 */
#include "game/shop/popups/BoardExpandPurchasePopup.h"

#include "engine/text/Localization.h"
#include "engine/ui/Ui.h"
#include "game/online/IAPManager.h"
#include "game/ui/BaseUI.h"

namespace game {
namespace {

// Used for both the price and the purchase, so the two always concern the same product.
constexpr const char* kProductId = "qb_extra_board";

}  // namespace

void BoardExpandPurchasePopup::Awake() {
    BaseUI::Awake();
    _destroyOnDisable = true;
}

void BoardExpandPurchasePopup::Init() {
    m_pText_Title->SetText(Localization::Get("popup_extra_board_title"));
    m_pText_Desc->SetText(Localization::Get("popup_extra_board_desc"));
    m_pText_Price->SetText(IAPManager::Instance()->GetPrice(kProductId));
    m_pButton_Close->onClick.Set(this, &BoardExpandPurchasePopup::OnButton_Close);
    m_pButton_Dim->onClick.Set(this, &BoardExpandPurchasePopup::OnButton_Close);
    m_pButton_Purchase->onClick.Set(this, &BoardExpandPurchasePopup::OnButton_Purchase);
}

void BoardExpandPurchasePopup::OnButton_Purchase() {
    IAPManager::Instance()->Purchase(kProductId);
}

}  // namespace game
