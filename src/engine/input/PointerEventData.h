#pragma once

#include "engine/scene/Node.h"

namespace engine {

/// One thing under a point of the screen.
struct RaycastResult {
    Ref<Node> node;
};

/// What a pointer handler is told. Positions are logical pixels from the lower left corner.
struct PointerEventData {
    Vec2 position;
    /// The movement since the previous event; for the beginning of a drag, since the press.
    Vec2 delta;
    Vec2 pressPosition;
    /// Wheel notches; positive scrolls up.
    float scrollDelta = 0;
    /// The press has become a drag. Still set in the pointer-up that follows one.
    bool dragging = false;
    /// The top-most thing under the pointer now; its node is empty over empty space.
    RaycastResult pointerCurrentRaycast;
};

}  // namespace engine
