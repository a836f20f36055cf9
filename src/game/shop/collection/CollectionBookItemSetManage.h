#pragma once

#include <string>
#include <vector>

#include "engine/assets/Template.h"
#include "game/core/Prelude.h"
#include "game/data/items/IngameItemInfo.h"

namespace game {

class CollectionBookItemManage;
class CollectionBookManage;

/// One block of the collection book: the items of a category, and how many of them have been found.
class CollectionBookItemSetManage : public Component {
public:
    void Init(const std::string& category, const IngameItemInfo::ItemList& items, CollectionBookManage& book);
    void UpdateItem();
    void AllTimerReset();
    /// A tap on the block itself means nothing.
    void OnButton_Item() {}
    /// Whether a found item's reward is still waiting.
    bool HasGift() const;

    /// Its UI_State_Group is Complete when everything is found.
    Ref<Node> m_pObject_Title;
    Ref<Node> m_pObject_Text_Title, m_pObject_Text_Amount, m_pObject_Text_User_Amount;
    Ref<Node> m_pObject_Items;
    /// Its states: Index_0 opened, Index_2 gift, Index_4 not found; each plus one without the link to the next cell.
    Template m_pObject_Collection_Item;

private:
    std::string m_strCategory;
    IngameItemInfo::ItemList m_pItemList;
    Ref<CollectionBookManage> m_pCollectionBookManage;
    std::vector<Ref<CollectionBookItemManage>> m_pCollectionBookItemList;
};

}  // namespace game
