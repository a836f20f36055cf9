#pragma once

#include "engine/ui/UiFwd.h"
#include "game/ui/UI_MonoBehaviour.h"

namespace game {

struct SlotDataItem;

/// The dial on a resting self-producer, which fills as its cool-down runs out.
class ItemSlot_SelfRechargeDescriptions : public UI_MonoBehaviour {
public:
    void Init(Shared<SlotDataItem> pSlotData) { m_pSlotDic = std::move(pSlotData); }

    Ref<Image> m_pFillImage;
    Shared<SlotDataItem> m_pSlotDic;

protected:
    void Update() override;
};

}  // namespace game
