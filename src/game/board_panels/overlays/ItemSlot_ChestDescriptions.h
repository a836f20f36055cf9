#pragma once

#include "engine/ui/UiFwd.h"
#include "game/board/eChestOpenType.h"
#include "game/core/Prelude.h"
#include "game/player/records/SlotDataItem.h"

namespace game {

/// A chest's closed, opening and open looks on its item view, with the countdown of the opening.
class ItemSlot_ChestDescriptions : public Component {
public:
    void Init(eChestOpenType eType, int nSlotIndex);

    Ref<Node> m_pObject_Chest_Idle, m_pObject_Chest_OpenBefore, m_pObject_Chest_OpenAfter;
    Ref<Image> m_pImage_FillImage;
    /// The second countdown leaves room for the star of a chain's top level.
    Ref<Text> m_pText_NotMaxLevel, m_pText_MaxLevel;

protected:
    void Update() override;

private:
    void ShowLook(eChestOpenType eType);

    bool m_IsMaxLevel = false;
    int m_nSlotIndex = -1;
    Shared<SlotDataItem> m_pSlotInfo;
    Item_ChestInfo m_pChestInfo;
};

}  // namespace game
