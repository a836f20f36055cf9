/*
 * Sets one chain cell to a picture or a question mark, switching both and the selection mark on
 * each call so that a cell can be reused.
 */
#include "game/board_panels/ItemObject_Popup_Over_Manage.h"

#include "engine/ui/Image.h"
#include "game/board_panels/PanelSupport.h"
#include "game/ui/states/UI_State_Group.h"
#include "game/ui/states/UI_State_Sprite.h"

namespace game {

void ItemObject_Popup_Over_Manage::Init(int nItemIndex, bool IsSelect, bool IsQuestion, bool IsLastObject) {
    panels::Show(*m_pObject_Image, !IsQuestion);
    m_pObject_Question->SetActive(IsQuestion);
    // An unknown level gets no mark, even when selected.
    ChangeSelectMark(IsSelect && !IsQuestion);
    if (!IsQuestion) m_pObject_Image->SetSprite(panels::ItemSprite(nItemIndex));
    GetComponent<UI_State_Sprite>()->ChangeState(IsLastObject ? eStateList::Normal : eStateList::Index_0);
}

}  // namespace game
