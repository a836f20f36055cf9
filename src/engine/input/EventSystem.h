#pragma once

#include <string_view>
#include <vector>

#include "engine/input/EventHandlers.h"

namespace engine {

/// Turns the pointer and the keys into calls of the handlers in EventHandlers.h, and knows the selected element.
class EventSystem {
public:
    /// How far a press must move to become a drag, in logical pixels.
    static constexpr float kDragThreshold = 10;

    /// Everything that takes touches under a point, top-most first.
    static std::vector<RaycastResult> RaycastAll(Vec2 position);
    /// Whether the last press, drag or turn of the wheel was over something that takes touches.
    static bool IsPointerOverUi();
    /// The control that was pressed last. A press or a pinch elsewhere clears it.
    static Ref<Node> Selected();
    static void SetSelected(Ref<Node> node);

    // For Input, which calls them in the input phase.
    void Press(Vec2 position);
    void Move(Vec2 position);
    void Release(Vec2 position);
    /// Ends the press as a drag that came back to where it began, so that nothing is tapped or dropped.
    void Cancel();
    void Scroll(Vec2 position, float notches);
    void PressKey(std::string_view key);
    void Type(std::string_view text);

private:
    void Aim(Vec2 position);
    void BeginDrag();

    PointerEventData event_;
    Ref<Node> hitAtPress_, pressed_, clickable_, dragged_, selected_;
    bool pastThreshold_ = false;
    bool overUi_ = false;
};

}  // namespace engine
