/*
 * Sets up one button in either of two forms, for a plain item or for a reward with its amount; for
 * an item, both end in OpenOnTap, which stores the index that a later tap hands to the shared
 * description popup.
 */
#include "game/board_panels/ItemObject_InfoButton_Manage.h"

#include <fmt/format.h>

#include "engine/ui/Ui.h"
#include "game/board_panels/PanelSupport.h"
#include "game/core/assets/SpriteManager.h"
#include "game/ui/CommonUIHelper.h"

namespace game {

void ItemObject_InfoButton_Manage::Init(int nItemIndex) {
    // The label may be absent in this form, hence the check.
    if (m_pText_Count) panels::Hide(*m_pText_Count);
    OpenOnTap(nItemIndex);
}

void ItemObject_InfoButton_Manage::Init(RewardType eRewardType, int nItemIndex, int nItemCount) {
    panels::Show(*m_pText_Count);
    // A button reused for energy after an item would otherwise still open that item.
    GetComponent<Button>()->onClick.RemoveAll();
    const bool isItem = eRewardType == RewardType::Item;
    if (!isItem && eRewardType != RewardType::Energy && eRewardType != RewardType::EXP) return;
    m_pItemImage->SetSprite(SpriteManager::Instance()->GetSprite(eRewardType, nItemIndex));
    // Five items read "x5", five energy "+5".
    m_pText_Count->SetText(fmt::format("{}{}", isItem ? 'x' : '+', nItemCount));
    m_pInfoButton->SetActive(isItem);
    if (isItem) OpenOnTap(nItemIndex);
}

void ItemObject_InfoButton_Manage::OpenOnTap(int itemIndex) {
    m_nItemIndex = itemIndex;
    GetComponent<Button>()->onClick.Set(this,
                                        &ItemObject_InfoButton_Manage::OnButton_Create_ItemObject_Description_Popup);
}

void ItemObject_InfoButton_Manage::OnButton_Create_ItemObject_Description_Popup() {
    CommonUIHelper::Instance()->OpenItemDescriptionPopup(m_nItemIndex);
}

}  // namespace game
