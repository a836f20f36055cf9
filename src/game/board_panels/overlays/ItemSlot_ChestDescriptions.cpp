/*
 * Switches a chest between three looks and, while an opening time is set, fills a gauge and writes
 * the time left. Init reads the slot and chooses the text to use by level, so a change of either
 * needs a new Init. When the time is up or the slot is marked opened, Update shows the open look
 * and calls the chest effect of the parent Item.
 */
#include "game/board_panels/overlays/ItemSlot_ChestDescriptions.h"

#include <fmt/format.h>

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/board/Item.h"
#include "game/board_panels/PanelSupport.h"
#include "game/data/Metadata.h"

namespace game {

void ItemSlot_ChestDescriptions::Init(eChestOpenType eType, int nSlotIndex) {
    m_nSlotIndex = nSlotIndex;
    m_pSlotInfo = panels::Player().Board->GetSlotData_byKey(nSlotIndex);
    m_pChestInfo = m_pSlotInfo->ChestInfo;
    m_IsMaxLevel = m_pSlotInfo->Level >= Metadata::IngameItem.GetMaxLevel_byCategory(m_pSlotInfo->Category);
    panels::Show(*m_pText_MaxLevel, m_IsMaxLevel);
    panels::Show(*m_pText_NotMaxLevel, !m_IsMaxLevel);
    ShowLook(eType);
}

void ItemSlot_ChestDescriptions::ShowLook(eChestOpenType eType) {
    using enum eChestOpenType;
    // The range test relies on the order of the enum values. A value outside it leaves the current
    // look as it is.
    if (eType < eChestOpenType_Idle || eType > eChestOpenType_OpenAfter) return;
    m_pObject_Chest_Idle->SetActive(eType == eChestOpenType_Idle);
    m_pObject_Chest_OpenBefore->SetActive(eType == eChestOpenType_OpenBefore);
    m_pObject_Chest_OpenAfter->SetActive(eType == eChestOpenType_OpenAfter);
}

void ItemSlot_ChestDescriptions::Update() {
    // The open look doubles as a latch: once it is active this returns early, so the effect below
    // is not started again on every frame.
    if (!m_pSlotInfo || m_pSlotInfo->ChestOpenTimeTicks == -1 || m_pObject_Chest_OpenAfter->ActiveSelf()) return;
    const std::int64_t end = m_pSlotInfo->ChestOpenTimeTicks;
    const TimeSpan left = panels::TimeLeft(end);
    // The board's own tick may have marked the chest open earlier in this frame.
    if (left.Ticks() <= 0 || m_pSlotInfo->ChestOpened) {
        ShowLook(eChestOpenType::eChestOpenType_OpenAfter);
        if (const Ref<Item> item = GetNode().GetComponentInParent<Item>()) item->SetChestBoxEffect();
        return;
    }
    m_pImage_FillImage->SetFillAmount(panels::Progress(end, static_cast<double>(m_pChestInfo.OpenedTimeTicks)));
    (m_IsMaxLevel ? m_pText_MaxLevel : m_pText_NotMaxLevel)
        ->SetText(fmt::format("{:02} : {:02}", left.Minutes(), left.Seconds()));
}

}  // namespace game
