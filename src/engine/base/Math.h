#pragma once

#include <algorithm>
#include <cstdint>
#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

namespace engine {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;

inline constexpr float kPi = 3.14159265358979f;
inline constexpr float kDegreesToRadians = kPi / 180;

inline float Clamp01(float value) {
    return std::clamp(value, 0.0f, 1.0f);
}

template <class T>
T LerpUnclamped(const T& from, const T& to, float t) {
    return static_cast<T>(from + (to - from) * t);
}

/// `t` is clamped to 0..1.
template <class T>
T Lerp(const T& from, const T& to, float t) {
    return LerpUnclamped(from, to, Clamp01(t));
}

/// A colour with straight (not premultiplied) alpha; channels run from 0 to 1.
struct Color {
    float r = 1, g = 1, b = 1, a = 1;

    /// `Color::Hex(0xFFF6E6)`
    static constexpr Color Hex(uint32_t rgb, float alpha = 1) {
        return {(rgb >> 16 & 0xFF) / 255.0f, (rgb >> 8 & 0xFF) / 255.0f, (rgb & 0xFF) / 255.0f, alpha};
    }
    static constexpr Color White() { return {1, 1, 1, 1}; }
    static constexpr Color Black() { return {0, 0, 0, 1}; }
    static constexpr Color Clear() { return {0, 0, 0, 0}; }
    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }

    friend constexpr Color operator+(Color x, Color y) { return {x.r + y.r, x.g + y.g, x.b + y.b, x.a + y.a}; }
    friend constexpr Color operator-(Color x, Color y) { return {x.r - y.r, x.g - y.g, x.b - y.b, x.a - y.a}; }
    friend constexpr Color operator*(Color x, Color y) { return {x.r * y.r, x.g * y.g, x.b * y.b, x.a * y.a}; }
    friend constexpr Color operator*(Color x, float f) { return {x.r * f, x.g * f, x.b * f, x.a * f}; }
    friend constexpr bool operator==(Color, Color) = default;
};

/// An upright rectangle, given by its lower left corner and its size.
struct Rect {
    float x = 0, y = 0, width = 0, height = 0;

    static Rect FromCorners(Vec2 a, Vec2 b) {
        const Vec2 low = glm::min(a, b), size = glm::abs(b - a);
        return {low.x, low.y, size.x, size.y};
    }
    static Rect FromCenter(Vec2 center, Vec2 size) { return FromCorners(center - size / 2.0f, center + size / 2.0f); }

    Vec2 Min() const { return {x, y}; }
    Vec2 Max() const { return {x + width, y + height}; }
    Vec2 Size() const { return {width, height}; }
    Vec2 Center() const { return {x + width / 2, y + height / 2}; }
    bool IsEmpty() const { return width <= 0 || height <= 0; }
    bool Contains(Vec2 p) const { return p.x >= x && p.x < x + width && p.y >= y && p.y < y + height; }
    bool Overlaps(const Rect& other) const { return !Intersection(other).IsEmpty(); }
    Rect Intersection(const Rect& other) const {
        const Vec2 low = glm::max(Min(), other.Min());
        return FromCorners(low, glm::max(low, glm::min(Max(), other.Max())));
    }
    friend bool operator==(const Rect&, const Rect&) = default;
};

/// A 2D affine map: the images of the two unit axes, and of the origin.
struct Affine {
    Vec2 xAxis{1, 0}, yAxis{0, 1}, origin{0, 0};

    /// Scales, then turns counter-clockwise, then moves.
    static Affine From(Vec2 position, float degrees, Vec2 scale);

    Vec2 Apply(Vec2 point) const { return ApplyToVector(point) + origin; }
    Vec2 ApplyToVector(Vec2 vector) const { return xAxis * vector.x + yAxis * vector.y; }
    /// The smallest upright rectangle around the mapped one.
    Rect Bounds(const Rect& rect) const;
    float Determinant() const { return xAxis.x * yAxis.y - xAxis.y * yAxis.x; }
    /// A map that flattens the plane has no inverse; it then sends every point to the origin.
    Affine Inverse() const;
    friend Affine operator*(const Affine& outer, const Affine& inner) {
        return {outer.ApplyToVector(inner.xAxis), outer.ApplyToVector(inner.yAxis), outer.Apply(inner.origin)};
    }
};

}  // namespace engine
