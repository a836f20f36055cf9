/*
 * Fills one category block with a cell per item and counts the found ones. Init creates the cells
 * in item order and UpdateItem then draws them, so cell i belongs to item i throughout. Later
 * refreshes reuse the same cells and read the user data afresh. HasGift answers from that data
 * too, and the book uses it to choose where to scroll.
 */
#include "game/shop/collection/CollectionBookItemSetManage.h"

#include <algorithm>

#include "engine/text/Localization.h"
#include "engine/ui/Text.h"
#include "game/player/InfoManager.h"
#include "game/shop/collection/CollectionBookItemManage.h"
#include "game/shop/collection/CollectionBookManage.h"
#include "game/ui/states/UI_State_Group.h"

namespace game {
namespace {

const UserData& User() {
    return *InfoManager::Instance()->UserData;
}

// Found is tested before rewarded, since an item not yet found counts as neither gift nor opened.
// A found, unclaimed item without a link gives Index_3.
eStateList CellState(int item, bool isLinked) {
    using enum eStateList;
    if (!User().IsGainedItem(item)) return isLinked ? Index_4 : Index_5;
    if (!User().IsItemCollectionRewarded(item)) return isLinked ? Index_2 : Index_3;
    return isLinked ? Index_0 : Index_1;
}

}  // namespace

void CollectionBookItemSetManage::Init(const std::string& category, const IngameItemInfo::ItemList& items,
                                       CollectionBookManage& book) {
    m_pCollectionBookManage = book;
    m_strCategory = category;
    m_pItemList = items;
    m_pObject_Text_Title->GetComponent<Text>()->SetText(Localization::Get(m_strCategory));
    // Appends to the cell list without clearing it, so Init is meant to run once per block; a
    // second run would break the pairing by index.
    for (const auto& item : m_pItemList) {
        Node& cell = m_pObject_Collection_Item.Instantiate(m_pObject_Items);
        cell.SetName(fmt::format("Item{}", item->key));
        m_pCollectionBookItemList.push_back(cell.GetComponent<CollectionBookItemManage>());
    }
    UpdateItem();
}

void CollectionBookItemSetManage::UpdateItem() {
    const size_t count = m_pItemList.size();
    size_t foundCount = 0;
    for (size_t i = 0; i < count; ++i) {
        const IngameItemInfo::Info& item = *m_pItemList[i];
        const bool isFound = User().IsGainedItem(item.key);
        // The link leads to the next cell, so the last one never has it, whatever its merged_idx:
        // with 5 items, i = 4 fails 5 < 5.
        const bool isLinked = i + 1 < count && item.merged_idx != -1;
        CollectionBookItemManage& cell = *m_pCollectionBookItemList.at(i);
        cell.GetComponent<UI_State_Group>()->ChangeState(CellState(item.key, isLinked));
        // Binds the cell to its item again on each refresh, which also renews its picture and
        // click handler.
        cell.Init(item.key, *m_pCollectionBookManage, isFound);
        if (isFound) ++foundCount;
    }
    m_pObject_Text_User_Amount->GetComponent<Text>()->SetText(std::to_string(foundCount));
    m_pObject_Text_Amount->GetComponent<Text>()->SetText(fmt::format("/{}", count));
    // An empty category counts as complete, as 0 equals 0.
    m_pObject_Title->GetComponent<UI_State_Group>()->ChangeState(foundCount == count ? eStateList::Complete
                                                                                     : eStateList::Normal);
}

void CollectionBookItemSetManage::AllTimerReset() {
    for (const auto& cell : m_pCollectionBookItemList) cell->AllTimerReset();
}

bool CollectionBookItemSetManage::HasGift() const {
    // Asks the user data and not the cells, so the answer is right straight after a claim, before
    // any redraw.
    return std::ranges::any_of(m_pItemList, [](const auto& item) {
        return User().IsGainedItem(item->key) && !User().IsItemCollectionRewarded(item->key);
    });
}

}  // namespace game
