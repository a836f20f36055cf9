/*
 * Does plane geometry on vectors, with Direction and Turned as shared building blocks, besides
 * walking node trees, setting colour channels and drawing random points.
 */
#include "game/core/utils/StaticUtil.h"

namespace game::StaticUtil {
namespace {

/// A shorter vector has no direction.
constexpr float kMinLength = 1e-5f;

// Normalizing a zero vector would divide by zero. With (0, 0) instead, the line functions stay
// finite when a and b coincide.
Vec2 Direction(Vec2 v) {
    return glm::length(v) > kMinLength ? glm::normalize(v) : Vec2();
}

Vec2 Turned(Vec2 v, float radians) {
    return v * std::cos(radians) + Rotate90(v) * std::sin(radians);
}

}  // namespace

void ChangeLayersRecursively(Node& trans, int layer) {
    trans.SetLayer(layer);
    for (const Ref<Node>& child : trans.Children()) ChangeLayersRecursively(*child, layer);
}

float AngleZ(Vec2 angle) {
    if (glm::length(angle) < kMinLength) return 0;
    // The clamp keeps rounding errors out of acos, which gives NaN beyond 1. Its result has no
    // side, so the sign comes from x: (1, 0) gives -90 and (-1, 0) gives 90.
    const float degrees = std::acos(std::clamp(glm::normalize(angle).y, -1.0f, 1.0f)) / kDegreesToRadians;
    return angle.x > 0 ? -degrees : degrees;
}

Vec2 RotateZ(Vec2 v, float degrees) {
    return Turned(v, degrees * kDegreesToRadians);
}

Vec3 RotateZ(Vec3 v, float radians) {
    return WithXY(v, Turned(v, radians));
}

Color Set(Color color, int channel, float value) {
    constexpr std::array kChannels{&Color::r, &Color::g, &Color::b, &Color::a};
    color.*kChannels.at(channel) = value;
    return color;
}

Vec2 NearestPointOnLine(Vec2 c, Vec2 a, Vec2 b) {
    const Vec2 along = Direction(a - b);
    return b + along * glm::dot(c - b, along);
}

float DistToLine(Vec2 c, Vec2 a, Vec2 b) {
    // With a (0, 0), b (0, 1) and c (1, 0), the normal is (1, 0) and the result 1.
    return glm::dot(Direction(Rotate90(a - b)), c - a);
}

Vec2 RandomRange(Vec2 a, Vec2 b) {
    return {Random::Range(a.x, b.x), Random::Range(a.y, b.y)};
}

Vec3 RandomRange(Vec3 a, Vec3 b) {
    return {RandomRange(Vec2(a), Vec2(b)), Random::Range(a.z, b.z)};
}

}  // namespace game::StaticUtil
