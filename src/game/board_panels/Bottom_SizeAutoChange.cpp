/*
 * Lays out the bottom bar in a single pass from the current node sizes, which must therefore be
 * final when it runs.
 */
#include "game/board_panels/Bottom_SizeAutoChange.h"

#include <algorithm>

namespace game {

void Bottom_SizeAutoChange::SetBottomSizeAndPosition() {
    const float boardEdge = m_pPanel->Size().y / 2 + std::abs(m_pPanel->LocalPosition().y);
    // With the board's edge at 600 and a canvas 2000 high, y is -(600 + 1000) / 2 = -800.
    const float y = -(boardEdge + m_pCanvas->Size().y / 2) / 2;
    // Taken before the bar moves, or it would be zero.
    const float shift = y - m_pBottom->LocalPosition().y;
    m_pBottom->SetLocalPosition({0, y, 0});
    m_pInventoryPosition->SetLocalPosition(m_pInventoryPosition->LocalPosition() + Vec3(0, shift, 0));

    const float room = m_pSafeArea->Size().x - m_pInventory->Size().x - m_pHome->Size().x;
    m_pDescription->SetSize({std::min(room, m_pPanel->Size().x), m_pDescription->Size().y});
}

}  // namespace game
