/*
 * Writes the time left until a bubble ends, fetching the slot's data again on each update so that
 * the text follows what the slot holds now. Once the time is up the text keeps its last value.
 */
#include "game/board_panels/overlays/ItemSlot_BubbleDescriptions.h"

#include <fmt/format.h>

#include "engine/ui/Text.h"
#include "game/board_panels/PanelSupport.h"
#include "game/core/Helper.h"

namespace game {

void ItemSlot_BubbleDescriptions::Init(int nSlotIndex) {
    m_nSlotIndex = nSlotIndex;
    m_pText_Timer = Helper::FindChildGameObject(GetNode(), "Text")->GetComponent<Text>();
    Update();
}

void ItemSlot_BubbleDescriptions::Update() {
    if (m_nSlotIndex == -1) return;
    m_pSlotInfo = panels::Player().Board->GetSlotData_byKey(m_nSlotIndex);
    if (!m_pSlotInfo || !m_pSlotInfo->IsInBubble()) return;
    const TimeSpan left = panels::TimeLeft(m_pSlotInfo->BubbleEndTicks);
    // With 65 seconds left the text reads 01:05.
    if (left.Ticks() > 0) m_pText_Timer->SetText(fmt::format("{:02}:{:02}", left.Minutes(), left.Seconds()));
}

}  // namespace game
