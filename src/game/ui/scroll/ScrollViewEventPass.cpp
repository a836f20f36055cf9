/*
 * Settles who owns a drag when it begins and sticks to that until it ends, so the outer view gets
 * a matching begin and end. A first movement of (3, 8) goes outward; (5, 5) does not.
 */
#include "game/ui/scroll/ScrollViewEventPass.h"

#include "engine/ui/controls/ScrollRect.h"

namespace game {

void ScrollViewEventPass::OnBeginDrag(const PointerEventData& event) {
    m_IsPageScrollViewMove = std::abs(event.delta.x) < std::abs(event.delta.y);
    if (m_IsPageScrollViewMove && m_pParentScrollRect) m_pParentScrollRect->OnBeginDrag(event);
}

void ScrollViewEventPass::OnDrag(const PointerEventData& event) {
    if (m_IsPageScrollViewMove && m_pParentScrollRect) m_pParentScrollRect->OnDrag(event);
}

void ScrollViewEventPass::OnEndDrag(const PointerEventData& event) {
    if (std::exchange(m_IsPageScrollViewMove, false) && m_pParentScrollRect) m_pParentScrollRect->OnEndDrag(event);
}

}  // namespace game
