#pragma once

#include "engine/ui/UiFwd.h"
#include "game/ui/UI_MonoBehaviour.h"

namespace game {

struct SlotDataItem;

/// One ingredient of a cooking tool, with a button that puts it back on the board.
class Cooker_CookerItemManage : public UI_MonoBehaviour {
public:
    void Init(int nItemIndex, Shared<SlotDataItem> pCookerData, Shared<SlotDataItem> pCookerIngredientData);
    void OnButton_PullOutCookingItem(Shared<SlotDataItem> pData, Shared<SlotDataItem> pIngredientData);

    Ref<Image> m_pCookerItem;
    Ref<Button> m_pPullOut;
    Ref<Text> m_pPullOutText;
};

}  // namespace game
