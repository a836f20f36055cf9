#pragma once

#include <algorithm>
#include <ranges>
#include <stdexcept>

#include "engine/base/Random.h"
#include "game/core/Prelude.h"
#include "game/core/utils/EnumNames.h"

/// Small operations on vectors, colours, enumerations and collections.
namespace game::StaticUtil {

void ChangeLayersRecursively(Node& trans, int layer);

/// Degrees from straight up, positive to the left.
float AngleZ(Vec2 angle);
inline float AngleZ(Vec3 angle) {
    return AngleZ(Vec2(angle));
}
/// Counter-clockwise. Mind the units: they differ between the two.
Vec2 RotateZ(Vec2 v, float degrees);
Vec3 RotateZ(Vec3 v, float radians);
inline Vec2 Rotate90(Vec2 v) {
    return {-v.y, v.x};
}

/// Channels 0 to 3 are r, g, b and a; throws for any other.
Color Set(Color color, int channel, float value);
inline Color WithAlpha(Color color, float value) {
    return color.WithAlpha(value);
}
inline Vec3 WithX(Vec3 vec, float value) {
    return {value, vec.y, vec.z};
}
inline Vec3 WithY(Vec3 vec, float value) {
    return {vec.x, value, vec.z};
}
inline Vec3 WithZ(Vec3 vec, float value) {
    return {vec.x, vec.y, value};
}
inline Vec3 WithXY(Vec3 vec, Vec2 xy) {
    return {xy, vec.z};
}
inline Vec3 WithXY(Vec3 vec, float x, float y) {
    return {x, y, vec.z};
}

/// The point nearest to `c` on the line through `a` and `b`.
Vec2 NearestPointOnLine(Vec2 c, Vec2 a, Vec2 b);
/// Positive when `c` lies to the right of the way from `a` to `b`.
float DistToLine(Vec2 c, Vec2 a, Vec2 b);
Vec2 RandomRange(Vec2 a, Vec2 b);
Vec3 RandomRange(Vec3 a, Vec3 b);

/// The earliest on equal keys; -1 for an empty list.
template <class List, class Key>
int IndexOfMin(const List& list, Key key) {
    if (std::empty(list)) return -1;
    return static_cast<int>(std::distance(std::begin(list), std::ranges::min_element(list, {}, key)));
}

/// Throws for an empty sequence.
template <class Sequence, class Key>
std::ranges::range_value_t<Sequence> MinBy(const Sequence& sequence, Key key) {
    if (std::empty(sequence)) throw std::invalid_argument("An empty sequence has no minimum");
    return *std::ranges::min_element(sequence, {}, key);
}

template <class Sequence, class Key>
std::ranges::range_value_t<Sequence> MinByOrDefault(const Sequence& sequence, Key key) {
    return std::empty(sequence) ? std::ranges::range_value_t<Sequence>() : MinBy(sequence, key);
}

// These two wrap around, and need the enumeration's kEnumNames.

template <class E>
E Next(E src) {
    const auto& names = kEnumNames<E>;
    const auto found = std::ranges::find(names, src, &NamedValue<E>::value);
    return names.end() - found > 1 ? std::next(found)->value : names.front().value;
}

template <class E>
E Prev(E src) {
    const auto& names = kEnumNames<E>;
    const auto found = std::ranges::find(names, src, &NamedValue<E>::value);
    return found == names.begin() ? names.back().value : std::prev(found)->value;
}

/// Throws for an empty collection.
template <class Collection>
std::ranges::range_value_t<Collection> RandomElement(const Collection& coll) {
    return coll.at(Random::Range(0, static_cast<int>(coll.size())));
}

}  // namespace game::StaticUtil
