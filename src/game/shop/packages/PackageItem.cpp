/*
 * Fills one package card from a product record. Init looks the record up by its id, while
 * Init_ForPackage takes one that the caller already has; both end in the same filling step for
 * texts, picture, rewards and price. A tap on the button passes the product id to the store
 * manager and does not wait for a result.
 */
#include "game/shop/packages/PackageItem.h"

#include "engine/text/Localization.h"
#include "engine/ui/Ui.h"
#include "game/core/assets/SpriteManager.h"
#include "game/data/ItemStack.h"
#include "game/data/Metadata.h"
#include "game/data/shop/ShopIAPInfo.h"
#include "game/online/IAPManager.h"
#include "game/player/InfoManager.h"
#include "game/shop/packages/PackageRewardItem.h"
#include "game/ui/CommonUIHelper.h"
#include "game/ui/states/UI_State_Group.h"

namespace game {
namespace {

// A table cell counts as absent when it is empty and also when it holds kNoText.
bool IsGiven(const std::string& cell) {
    return !cell.empty() && cell != kNoText;
}

}  // namespace

void PackageItem::Init(const std::string& productId) {
    const auto product = Metadata::ShopIAP.GetInfo_byProductID(productId);
    // Set in both directions, so that a card hidden for an unknown id comes back once it is given
    // a known one.
    GetNode().SetActive(static_cast<bool>(product));
    if (product) Init_ForPackage(*product);
}

void PackageItem::Init_ForPackage(const ShopIAPInfo::Info& shopInfo) {
    _tagPanel->SetActive(IsGiven(shopInfo.tag));
    if (IsGiven(shopInfo.tag)) _tag->SetText(Localization::Get(shopInfo.tag));
    _title->SetText(Localization::Get(shopInfo.product_name));
    _packageThumbnail->GetNode().SetActive(IsGiven(shopInfo.banner_bg));
    if (IsGiven(shopInfo.banner_bg))
        _packageThumbnail->SetSprite(SpriteManager::Instance()->GetSprite(shopInfo.banner_bg));
    ShowRewards(shopInfo);
    _buttonState->ChangeState(eStateList::Index_0);
    _buttonText->SetText(IAPManager::Instance()->GetPrice(shopInfo.product_id));
    // The handler keeps its own copy of the id, since shopInfo is a reference that need not live
    // until the tap.
    _purchaseButton->onClick.Set(this, [this, id = shopInfo.product_id] { OnButton_PurchasePackage(id); });
}

void PackageItem::ShowRewards(const ShopIAPInfo::Info& shopInfo) {
    // All cells are hidden first, or a card refilled with fewer rewards would still show some of
    // the old ones.
    for (const Ref<PackageRewardItem>& cell : _rewardItems) cell->GetNode().SetActive(false);
    size_t used = 0;
    const auto show = [&](RewardType type, int itemIndex, int amount) {
        // An absent reward takes no cell, so the shown ones stay packed from the front: with 0
        // jewels and 50 energy, the energy goes into cell 0.
        if (amount <= 0) return;
        PackageRewardItem& cell = *_rewardItems.at(used++);
        cell.Init(type, itemIndex, amount);
        cell.GetNode().SetActive(true);
    };
    show(RewardType::Jewel, -1, shopInfo.reward_jewel);
    show(RewardType::Energy, -1, shopInfo.reward_energy);
    for (const std::string& text : shopInfo.reward_item_fixed) {
        const ItemStack stack = ItemStack::Parse(text);
        show(RewardType::Item, stack.item, stack.count);
    }
    // The very record that the purchase pays out, so the two cannot differ.
    for (const auto& [item, count] :
         InfoManager::Instance()->Shop->GetAdditionalItemIndex_byProductID(shopInfo.product_id))
        show(RewardType::Item, item, count);
}

void PackageItem::OnButton_PurchasePackage(const std::string& strProductID) {
    IAPManager::Instance()->Purchase(strProductID);
}

void PackageItem::OnButton_ShowItemDescription(int nItemIndex) {
    CommonUIHelper::Instance()->OpenItemDescriptionPopup(nItemIndex);
}

}  // namespace game
