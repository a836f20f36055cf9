#pragma once

#include "engine/ui/UiFwd.h"
#include "game/core/Prelude.h"

namespace game {

struct SlotDataItem;

/// The film around an item in a bubble, which counts down to the burst.
class ItemSlot_BubbleDescriptions : public Component {
public:
    /// The countdown is the descendant "Text".
    void Init(int nSlotIndex);

protected:
    void Update() override;

private:
    Shared<SlotDataItem> m_pSlotInfo;
    int m_nSlotIndex = -1;
    Ref<Text> m_pText_Timer;
};

}  // namespace game
