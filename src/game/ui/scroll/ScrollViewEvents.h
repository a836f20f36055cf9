#pragma once

#include "engine/input/EventHandlers.h"
#include "game/core/Prelude.h"

namespace game {

/// A component that wants to know when the player takes hold of a list: the collection book.
struct IUserDragListener {
    virtual ~IUserDragListener() = default;
    virtual void SetUserDrag() = 0;
};

/// On a scroll view: reports the beginning of each drag.
class ScrollViewEvents : public Component, public IBeginDragHandler {
public:
    void OnBeginDrag(const PointerEventData& /*event*/) override { m_pCollectionBookManage->SetUserDrag(); }

    Ref<IUserDragListener> m_pCollectionBookManage;
};

}  // namespace game
