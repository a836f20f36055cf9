#include "game/ui/scroll/ScrollViewSizeFitter.h"

#include "engine/ui/controls/ScrollRect.h"

namespace game {

void ScrollViewSizeFitter::Init() {
    m_pScroll = GetComponent<ScrollRect>();
    m_pViewPort = m_pScroll->viewport;
    m_pContent = m_pScroll->content;
    Layout::ForceRebuild(*m_pContent);

    const float content = m_pContent->Size().y;
    const float height = std::min(std::max(content, m_fMinHeight), m_fMaxHeight);
    GetNode().SetSize({GetNode().Size().x, height});
    if (m_pViewPort) m_pViewPort->SetSize({m_pViewPort->Size().x, height});
    m_pScroll->vertical = content > m_fMaxHeight;
    // Nothing else would bring back a list that was scrolled before it shrank.
    if (!m_pScroll->vertical) m_pScroll->SetVerticalNormalizedPosition(1);
}

}  // namespace game
