/*
 * Gives the timed cells their common item handling: SetItem stores the index, and the information
 * button and the purchase flight both read it later.
 */
#include "game/shop/timed/TimedItem.h"

#include "engine/ui/Ui.h"
#include "game/core/assets/SpriteManager.h"
#include "game/shop/screen/ShopManage.h"
#include "game/ui/CommonUIHelper.h"
#include "game/ui/UIManager.h"

namespace game {

void TimedItem::ShowInfoPopup(int itemIndex) {
    CommonUIHelper::Instance()->OpenItemDescriptionPopup(itemIndex);
}

void TimedItem::SetItem(int itemIndex) {
    _itemIndex = itemIndex;
    _itemImg->SetSprite(SpriteManager::Instance()->GetSprite(RewardType::Item, itemIndex));
    // The lambda reads _itemIndex at the tap, not now, so it follows a later change of item.
    _infoButton->onClick.Set(this, [this] { ShowInfoPopup(_itemIndex); });
}

void TimedItem::FlyItemToBoard(Action onLanded) {
    UIManager::Instance()->Shop->ItemPurchaseAnimation(_itemImg->GetNode().Position(), RewardType::Item, _itemIndex, 1,
                                                       std::move(onLanded));
}

}  // namespace game
