#pragma once

#include <vector>

#include "engine/input/PointerEventData.h"
#include "engine/ui/CanvasElement.h"

namespace engine {

/// Lets graphics take touches: those of its node and below, down to the next raycaster. A graphic with no raycaster
/// above it, or whose nearest one is disabled, is never hit.
class GraphicRaycaster final : public CanvasElement {
public:
    GraphicRaycaster() : CanvasElement(Role::Raycaster) {}

    /// This raycaster's own graphics under a point of the screen, top-most first. Works while it is disabled too.
    std::vector<RaycastResult> Raycast(Vec2 position) const;
};

}  // namespace engine
