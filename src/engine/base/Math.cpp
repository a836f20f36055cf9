/*
 * Builds, inverts and bounds 2D affine maps, working on the images of the two axes.
 */
#include "engine/base/Math.h"

#include <cmath>

namespace engine {

Affine Affine::From(Vec2 position, float degrees, Vec2 scale) {
    if (degrees == 0) return {{scale.x, 0}, {0, scale.y}, position};
    const float cos = std::cos(degrees * kDegreesToRadians), sin = std::sin(degrees * kDegreesToRadians);
    return {Vec2(cos, sin) * scale.x, Vec2(-sin, cos) * scale.y, position};
}

Rect Affine::Bounds(const Rect& rect) const {
    // Half extents add up per axis whatever their sign: a 2 by 4 rectangle under axes (0, 1) and
    // (-1, 0) becomes 4 by 2.
    return Rect::FromCenter(Apply(rect.Center()), glm::abs(xAxis * rect.width) + glm::abs(yAxis * rect.height));
}

Affine Affine::Inverse() const {
    const float determinant = Determinant();
    if (std::abs(determinant) < 1e-12f) return {{0, 0}, {0, 0}, {0, 0}};
    Affine inverse{Vec2(yAxis.y, -xAxis.y) / determinant, Vec2(-yAxis.x, xAxis.x) / determinant, {0, 0}};
    // Needs the inverted axes first, as it sends the old origin back to zero.
    inverse.origin = -inverse.ApplyToVector(origin);
    return inverse;
}

}  // namespace engine
