/*
 * Turns horizontal scrolling of the order strip on or off; turning it off also kills running
 * tweens and stops leftover movement, so nothing keeps sliding.
 */
#include "game/orders/Quest_QuestScrollViewManage.h"

#include "engine/animation/Tween.h"
#include "engine/ui/controls/ScrollRect.h"

namespace game {

void Quest_QuestScrollViewManage::Start() {
    m_pScrollRect = GetComponent<ScrollRect>();
}

void Quest_QuestScrollViewManage::SetScrollAvailable(bool isAvailable) {
    if (!isAvailable) {
        KillTweens(*m_pScrollRect);
        m_pScrollRect->StopMovement();
    }
    m_pScrollRect->horizontal = isAvailable;
}

}  // namespace game
