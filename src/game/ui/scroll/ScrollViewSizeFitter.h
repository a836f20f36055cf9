#pragma once

#include "engine/ui/UiFwd.h"
#include "game/core/Prelude.h"

namespace game {

/// Makes the vertical scroll view on its node as high as its content, within limits. It scrolls only when the content
/// is higher than the upper one.
class ScrollViewSizeFitter : public Component {
public:
    /// Runs at creation; call it again when the content has changed.
    void Init();

    float m_fMaxHeight = 0;
    float m_fMinHeight = 0;

protected:
    void Awake() override { Init(); }

private:
    Ref<ScrollRect> m_pScroll;
    Ref<Node> m_pViewPort, m_pContent;
};

}  // namespace game
