#pragma once

#include <fmt/format.h>

#include "game/core/Prelude.h"

namespace game {

/// An upright box, given by its lowest and highest coordinates.
struct Bounds2D {
    Bounds2D(Vec3 center, Vec3 extents)
        : minX(center.x - extents.x),
          minY(center.y - extents.y),
          maxX(center.x + extents.x),
          maxY(center.y + extents.y) {}

    /// Boxes that only touch intersect too.
    bool Intersects(const Bounds2D& otherBounds) const {
        return !(otherBounds.maxX < minX || otherBounds.minX > maxX || maxY < otherBounds.minY ||
                 otherBounds.maxY < minY);
    }
    std::string ToString() const { return fmt::format("Min: ({}, {})  Max: ({}, {})", minX, minY, maxX, maxY); }

    float minX, minY, maxX, maxY;
};

}  // namespace game
