#pragma once

#include <vector>

#include "engine/ui/UiFwd.h"
#include "game/core/Prelude.h"

namespace game {

class UI_State_Group;

/// The bubble over a cooking tool that lists the ingredients of a wanted dish and ticks those that are inside.
class ItemSlot_QuestAppear : public Component {
public:
    void Init(int nSlotIndex, const std::vector<int>& pIngredientList);

    /// Index_0 lays out one ingredient, Index_1 two, and so on.
    Ref<UI_State_Group> m_pUI_Group;
    std::vector<Ref<Image>> m_pItemList;
    std::vector<Ref<Node>> m_pCheckList;
};

}  // namespace game
