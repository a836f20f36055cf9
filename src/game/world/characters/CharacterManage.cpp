/*
 * Looks the item up in the item table and puts its image on the mark; nItemIndex needs an entry
 * there.
 */
#include "game/world/characters/CharacterManage.h"

#include "engine/ui/Image.h"
#include "game/core/Helper.h"
#include "game/core/assets/SpriteManager.h"
#include "game/data/Metadata.h"

namespace game {

void CharacterManage::SetNeedItem(int nItemIndex) {
    const Sprite sprite = SpriteManager::Instance()->GetSprite(Metadata::IngameItem.GetInfo(nItemIndex)->image);
    Helper::FindChildGameObject(m_pNeedItem, "NeedItem")->GetComponent<Image>()->SetSprite(sprite);
}

}  // namespace game
