/*
 * Pairs jewel cells with product ids by index, so two products on four cells fill the first two
 * and hide the others.
 */
#include "game/shop/jewels/JewelPanel.h"

#include "game/player/InfoManager.h"
#include "game/shop/jewels/JewelItem.h"

namespace game {

void JewelPanel::Init() {
    const std::vector<std::string> productIds = InfoManager::Instance()->Shop->GetJewelProductIDList();
    for (size_t i = 0; i < _items.size(); ++i) {
        if (i < productIds.size())
            _items.at(i)->Init(productIds.at(i));
        else
            _items.at(i)->GetNode().SetActive(false);
    }
}

}  // namespace game
