/*
 * Turns pointer positions and keys into handler calls on nodes. Pointer calls aim before they
 * notify anyone, which refreshes the hit node and the movement in the one shared event. Press then
 * settles which nodes may get the release, the click and the drag, and Move, Release and Cancel
 * work from those choices, so it must come before them. Keys and text skip the hit test and go to
 * the selected node.
 */
#include "engine/input/EventSystem.h"

#include "engine/base/Log.h"
#include "engine/scene/Engine.h"
#include "engine/ui/CanvasLayers.h"

namespace engine {
namespace {

// Null as well for a component that is not active and enabled, so such a handler neither receives
// events nor stops the search for an ancestor.
template <class Handler>
Handler* AsHandler(Component* component) {
    return component && component->IsActiveAndEnabled() ? dynamic_cast<Handler*>(component) : nullptr;
}

/// The nearest node, from this one up, with an enabled handler that `accepts`.
template <class Handler, class Predicate>
Ref<Node> FindReceiver(Ref<Node> node, Predicate accepts) {
    for (; node; node = node->Parent()) {
        for (const auto& component : node->ComponentList()) {
            const Handler* handler = AsHandler<Handler>(component.get());
            if (handler && accepts(*handler)) return node;
        }
    }
    return nullptr;
}

template <class Handler>
Ref<Node> FindReceiver(Ref<Node> node) {
    return FindReceiver<Handler>(std::move(node), [](const Handler&) { return true; });
}

// Each handler is checked only when its turn comes, so one that an earlier handler disabled is
// skipped.
template <class Handler, class... Params, class... Args>
void Send(Ref<Node> node, void (Handler::*method)(Params...), const Args&... args) {
    if (!node) return;
    for (const auto& component : node->GetComponents<Component>()) {
        if (Handler* handler = AsHandler<Handler>(component.Get())) {
            RunLogged([&] { (handler->*method)(args...); }, node->Path());
        }
    }
}

}  // namespace

std::vector<RaycastResult> EventSystem::RaycastAll(Vec2 position) {
    return CanvasLayers::ForTouches().Raycast(position);
}

bool EventSystem::IsPointerOverUi() {
    return Engine::System<EventSystem>().overUi_;
}

// A selected node that is inactive is reported as none but not forgotten: it counts again once it
// is active.
Ref<Node> EventSystem::Selected() {
    const Ref<Node>& selected = Engine::System<EventSystem>().selected_;
    return selected && selected->ActiveInHierarchy() ? selected : nullptr;
}

void EventSystem::SetSelected(Ref<Node> node) {
    Ref<Node>& selected = Engine::System<EventSystem>().selected_;
    if (selected == node) return;
    // The new selection is stored before either call, so a handler that asks for it in OnDeselect
    // already finds the new node.
    Send(std::exchange(selected, node), &ISelectHandler::OnDeselect);
    Send(node, &ISelectHandler::OnSelect);
}

void EventSystem::Aim(Vec2 position) {
    const std::vector<RaycastResult> hits = RaycastAll(position);
    overUi_ = !hits.empty();
    event_.pointerCurrentRaycast = overUi_ ? hits.front() : RaycastResult();
    event_.delta = position - event_.position;
    event_.position = position;
}

void EventSystem::Press(Vec2 position) {
    // Starting at the press position makes the movement that Aim computes zero, and the rest of
    // the event, such as `dragging`, returns to its defaults.
    event_ = {.position = position, .pressPosition = position};
    Aim(position);
    pastThreshold_ = false;
    dragged_ = nullptr;
    hitAtPress_ = event_.pointerCurrentRaycast.node;
    clickable_ = FindReceiver<IPointerClickHandler>(hitAtPress_);
    pressed_ = FindReceiver<IPointerDownHandler>(hitAtPress_);
    // A node that handles only the pointer-up still gets its release; sending it the pointer-down
    // does nothing.
    if (!pressed_) pressed_ = FindReceiver<IPointerUpHandler>(hitAtPress_);

    SetSelected(FindReceiver<ISelectHandler>(hitAtPress_));
    Send(pressed_, &IPointerDownHandler::OnPointerDown, event_);
}

void EventSystem::Move(Vec2 position) {
    Aim(position);
    if (!pastThreshold_ && glm::distance(position, event_.pressPosition) >= kDragThreshold) BeginDrag();
    Send(dragged_, &IDragHandler::OnDrag, event_);
}

void EventSystem::BeginDrag() {
    pastThreshold_ = true;
    // The whole way since the press lets WantsDrag judge the direction: from (100, 100) to (100,
    // 112) it is (0, 12).
    event_.delta = event_.position - event_.pressPosition;
    dragged_ =
        FindReceiver<IDragHandler>(hitAtPress_, [&](const IDragHandler& drag) { return drag.WantsDrag(event_); });
    // With no taker the click stays possible, however far the pointer moves, if it is released
    // over the same receiver.
    if (!dragged_) return;

    clickable_ = nullptr;
    event_.dragging = true;
    Send(dragged_, &IBeginDragHandler::OnBeginDrag, event_);
    if (pressed_ != dragged_) Send(std::exchange(pressed_, {}), &IPointerUpHandler::OnPointerUp, event_);
}

void EventSystem::Release(Vec2 position) {
    Aim(position);
    const bool onSameNode = FindReceiver<IPointerClickHandler>(event_.pointerCurrentRaycast.node) == clickable_;
    Send(std::exchange(pressed_, {}), &IPointerUpHandler::OnPointerUp, event_);
    if (onSameNode) Send(std::exchange(clickable_, {}), &IPointerClickHandler::OnPointerClick, event_);
    Send(std::exchange(dragged_, {}), &IEndDragHandler::OnEndDrag, event_);
}

// With no click receiver left and `dragging` set, Release sends just the pointer-up and the end of
// a drag.
void EventSystem::Cancel() {
    clickable_ = nullptr;
    event_.dragging = true;
    Release(event_.pressPosition);
}

void EventSystem::Scroll(Vec2 position, float notches) {
    event_ = {.position = position, .scrollDelta = notches};
    Aim(position);
    if (!overUi_) SetSelected(nullptr);
    const auto scrolls = [](const IScrollHandler& handler) { return handler.WantsScroll(); };
    Send(FindReceiver<IScrollHandler>(event_.pointerCurrentRaycast.node, scrolls), &IScrollHandler::OnScroll, event_);
}

void EventSystem::PressKey(std::string_view key) {
    Send(selected_, &ISelectHandler::OnKey, key);
}

void EventSystem::Type(std::string_view text) {
    Send(selected_, &ISelectHandler::OnTextInput, text);
}

}  // namespace engine
