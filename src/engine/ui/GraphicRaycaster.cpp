/*
 * Finds the graphics under a point by asking the touch layers for this raycaster's own.
 */
#include "engine/ui/GraphicRaycaster.h"

#include "engine/ui/CanvasLayers.h"

namespace engine {

std::vector<RaycastResult> GraphicRaycaster::Raycast(Vec2 position) const {
    return CanvasLayers::ForTouches().Raycast(position, this);
}

}  // namespace engine
