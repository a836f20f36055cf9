#pragma once

#include "engine/ui/UiFwd.h"
#include "game/ui/UI_MonoBehaviour.h"

namespace game {

struct SlotDataItem;

/// The dial on a resting generator, which fills as its cool-down runs out.
class ItemSlot_RechargeDescriptions : public UI_MonoBehaviour {
public:
    void Init(Shared<SlotDataItem> pSlotData) { m_pSlotDic = std::move(pSlotData); }
    /// Whether it is a starting generator that still rests by the fixed rules of the first waves.
    bool CheckIfFixed() const;

    Ref<Image> m_pFillImageBG, m_pFillImage;
    Shared<SlotDataItem> m_pSlotDic;

protected:
    void Update() override;
};

}  // namespace game
