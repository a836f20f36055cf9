/*
 * Shows one jewel pack and sells it. Init looks up the product and wires the button; a purchase
 * then keeps the pack's jewel amount in _rewardAmount until OnIAPSuccess hands it to the shop's
 * animation.
 */
#include "game/shop/jewels/JewelItem.h"

#include "engine/text/Localization.h"
#include "engine/ui/Ui.h"
#include "game/core/assets/SpriteManager.h"
#include "game/data/IAPCategory.h"
#include "game/data/Metadata.h"
#include "game/online/IAPManager.h"
#include "game/online/WhileAlive.h"
#include "game/shop/screen/ShopManage.h"
#include "game/ui/UIManager.h"
#include "game/ui/states/UI_State_Group.h"

namespace game {
namespace {

// Index_0 and Index_1 are the double offer with and without a badge, Index_2 and Index_3 the plain
// pack likewise.
eStateList LookOf(bool isDouble, bool hasBadge) {
    if (isDouble) return hasBadge ? eStateList::Index_0 : eStateList::Index_1;
    return hasBadge ? eStateList::Index_2 : eStateList::Index_3;
}

}  // namespace

void JewelItem::Init(std::string productId) {
    // productId is a copy of the argument, so Refresh can pass _productId itself.
    _productId = std::move(productId);
    const auto product = Metadata::ShopIAP.GetInfo_byProductID(_productId);
    GetNode().SetActive(static_cast<bool>(product));
    if (!product) return;

    const bool isDouble = product->category == IAPCategory::JewelDouble;
    const bool hasBadge = product->tag != kNoText;
    _itemImg->SetSprite(SpriteManager::Instance()->GetSprite(product->banner_bg));
    _costText->SetText(IAPManager::Instance()->GetPrice(_productId));
    _stateGroup->ChangeState(LookOf(isDouble, hasBadge));
    _rewardJewelText->SetText(Localization::Get(product->product_name));
    if (hasBadge) _tag2Text->SetText(Localization::Get(product->tag));
    _remainPanel->SetActive(isDouble);
    // The handler keeps its own copy of the id. It is set only for a known product, which
    // PurchaseJewel relies on when it dereferences the lookup.
    _purchaseButton->onClick.Set(this, [this, id = _productId] { PurchaseJewel(id); });
}

void JewelItem::PurchaseJewel(const std::string& strProductID) {
    _rewardAmount = Metadata::ShopIAP.GetInfo_byProductID(strProductID)->reward_jewel;
    IAPManager::Instance()->Purchase(strProductID, WhileAlive(this, &JewelItem::OnIAPSuccess));
}

void JewelItem::OnIAPSuccess() {
    UIManager::Instance()->Shop->ItemPurchaseAnimation(_purchaseButton->GetNode().Position(), RewardType::Jewel, 0,
                                                       _rewardAmount);
}

}  // namespace game
