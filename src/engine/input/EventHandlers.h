// The interfaces through which a component hears input. An event goes to the node that was hit or, failing that, to
// its nearest ancestor with an enabled handler, and there to every such component.
#pragma once

#include <string_view>

#include "engine/input/PointerEventData.h"

namespace engine {

struct IPointerDownHandler {
    virtual ~IPointerDownHandler() = default;
    virtual void OnPointerDown(const PointerEventData& event) = 0;
};

/// Goes to the node that took the press: at the release, or as soon as another node takes over with a drag.
struct IPointerUpHandler {
    virtual ~IPointerUpHandler() = default;
    virtual void OnPointerUp(const PointerEventData& event) = 0;
};

/// Press and release on the same node, with no drag in between.
struct IPointerClickHandler {
    virtual ~IPointerClickHandler() = default;
    virtual void OnPointerClick(const PointerEventData& event) = 0;
};

struct IBeginDragHandler {
    virtual ~IBeginDragHandler() = default;
    virtual void OnBeginDrag(const PointerEventData& event) = 0;
};

/// A node is dragged only when it has one of these.
struct IDragHandler {
    virtual ~IDragHandler() = default;
    virtual void OnDrag(const PointerEventData& event) = 0;
    /// False leaves a drag that begins like this to the nodes above.
    virtual bool WantsDrag(const PointerEventData& /*event*/) const { return true; }
};

/// Comes after the pointer-up.
struct IEndDragHandler {
    virtual ~IEndDragHandler() = default;
    virtual void OnEndDrag(const PointerEventData& event) = 0;
};

struct IScrollHandler {
    virtual ~IScrollHandler() = default;
    virtual void OnScroll(const PointerEventData& event) = 0;
    /// False leaves the wheel to the nodes above.
    virtual bool WantsScroll() const { return true; }
};

/// A press selects the nearest node with one of these; the keyboard goes to the selected node.
struct ISelectHandler {
    virtual ~ISelectHandler() = default;
    virtual void OnSelect() {}
    virtual void OnDeselect() {}
    virtual void OnKey(std::string_view /*key*/) {}
    virtual void OnTextInput(std::string_view /*text*/) {}
};

}  // namespace engine
