/*
 * Fills one reward cell with a picture and an amount, and lets a tap open the description when the
 * reward is an item.
 */
#include "game/shop/packages/PackageRewardItem.h"

#include "engine/ui/Ui.h"
#include "game/core/assets/SpriteManager.h"
#include "game/ui/CommonUIHelper.h"

namespace game {

void PackageRewardItem::Init(RewardType rewardType, int itemIndex, int amount) {
    const bool isItem = rewardType == RewardType::Item;
    // ShowInfoPopup reads this at the tap. Other rewards hold -1, and their button is made
    // non-interactable below.
    _itemIndex = isItem ? itemIndex : -1;
    _rewardAmount->SetText(GetAmountFormattedText(rewardType, amount));
    _rewardImg->SetSprite(SpriteManager::Instance()->GetSprite(rewardType, itemIndex));
    _infoImg->SetEnabled(isItem);
    _infoButton->SetInteractable(isItem);
    _infoButton->onClick.Set(this, &PackageRewardItem::ShowInfoPopup);
}

// Static because the cards of the cycle packages format their amounts with it too; a change shows
// on both.
std::string PackageRewardItem::GetAmountFormattedText(RewardType rewardType, int amount) {
    using enum RewardType;
    const bool isCurrency = rewardType == EXP || rewardType == Jewel || rewardType == Gold || rewardType == Energy;
    return (isCurrency ? "" : "x") + std::to_string(amount);
}

void PackageRewardItem::ShowInfoPopup() {
    CommonUIHelper::Instance()->OpenItemDescriptionPopup(_itemIndex);
}

}  // namespace game
