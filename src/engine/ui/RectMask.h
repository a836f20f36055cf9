#pragma once

#include "engine/ui/CanvasElement.h"

namespace engine {

/// Confines what lies below its node to the node's upright rectangle, for drawing and for touches.
class RectMask final : public CanvasElement {
public:
    RectMask() : CanvasElement(Role::Mask) {}
};

}  // namespace engine
