// Straight cuts through meshes, for filled images and cut-outs.
#pragma once

#include <span>

#include "engine/render/Mesh.h"

namespace engine {

/// Keeps what lies to the left of the line through `point` along `direction`, and returns the rest.
Mesh CutOffRight(Mesh& mesh, Vec2 point, Vec2 direction);

/// Removes what lies inside a convex polygon whose corners run counter-clockwise.
void CutHole(Mesh& mesh, std::span<const Vec2> polygon);

/// Positive when `point` lies to the left of the line through `origin` along `direction`.
inline float SideOfLine(Vec2 point, Vec2 origin, Vec2 direction) {
    return direction.x * (point.y - origin.y) - direction.y * (point.x - origin.x);
}

}  // namespace engine
