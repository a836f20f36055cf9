#pragma once

#include "engine/input/EventHandlers.h"
#include "engine/ui/UiFwd.h"
#include "game/core/Prelude.h"

namespace game {

/// On a scroll view inside another: hands the drags that begin more vertical than horizontal to the outer one.
class ScrollViewEventPass : public Component, public IBeginDragHandler, public IDragHandler, public IEndDragHandler {
public:
    void SetScrollRect(Ref<ScrollRect> scrollRect) { m_pParentScrollRect = std::move(scrollRect); }

    void OnBeginDrag(const PointerEventData& event) override;
    void OnDrag(const PointerEventData& event) override;
    void OnEndDrag(const PointerEventData& event) override;

    Ref<ScrollRect> m_pParentScrollRect;

private:
    /// The current drag belongs to the outer view.
    bool m_IsPageScrollViewMove = false;
};

}  // namespace game
