#pragma once

#include "game/player/enums/CookProgress.h"
#include "game/ui/UI_MonoBehaviour.h"

namespace game {

struct CookerItem;
struct SlotDataItem;

/// One look of a cooking tool on its item view. The cooking look has a gauge and two turning arrows.
class ItemSlot_CookDescriptions : public UI_MonoBehaviour {
public:
    /// Finds the descendant "Arrow" and, for a running cook, "ArrowBG" and "ProgressBar".
    void Init(CookProgress eCookProgress, Shared<SlotDataItem> pSlotData);

protected:
    void Update() override;
    void OnApplicationFocus(bool hasFocus) override;

private:
    bool IsRunning() const;

    Ref<Node> m_pArrow, m_pArrowBG, m_pProgressBar;
    Shared<SlotDataItem> m_pSlotData;
    Shared<CookerItem> m_pCookerData;
    CookProgress m_eCurrentCookProgress = CookProgress::Idle;
};

}  // namespace game
