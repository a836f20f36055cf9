#pragma once

#include "engine/ui/UiFwd.h"
#include "game/core/Prelude.h"

namespace game {

/// One level of the merge chain in the information popup. Its node also carries a button, and a UI_State_Sprite whose
/// state Index_0 has an arrow to the next level.
class ItemObject_Popup_Over_Manage : public Component {
public:
    void Init(int nItemIndex, bool IsSelect, bool IsQuestion, bool IsLastObject);
    void ChangeSelectMark(bool IsSelectMarkOn) { m_pObject_Select->SetActive(IsSelectMarkOn); }

    Ref<Image> m_pObject_Image;
    Ref<Node> m_pObject_Select, m_pObject_Question;
};

}  // namespace game
