/*
 * Cuts triangle lists along straight lines. CutOffRight splits each triangle by the signed
 * distances of its corners from the line, and CutHole repeats that for the edges of a polygon,
 * collecting the outer pieces. Vertices are taken in threes, without shared indices.
 */
#include "engine/ui/MeshCut.h"

namespace engine {
namespace {

// A picture can't be blended, so that of `a` is taken.
Vertex Between(const Vertex& a, const Vertex& b, float t) {
    return {Lerp(a.position, b.position, t), Lerp(a.uv, b.uv, t), Lerp(a.color, b.color, t), a.picture};
}

/// Adds the part of a triangle where `sides`, given for its corners, is positive.
void AddPositivePart(Mesh& mesh, std::span<const Vertex> triangle, Vec3 sides) {
    // A line leaves a triangle at most four corners.
    std::array<Vertex, 4> corners;
    size_t count = 0;
    for (int i = 0; i < 3; ++i) {
        const int next = (i + 1) % 3;
        if (sides[i] > 0) corners[count++] = triangle[i];
        if ((sides[i] > 0) != (sides[next] > 0)) {
            // One side is positive and the other is not, so the divisor is never 0. Sides of 3 and
            // -1 meet the line at 3 / 4 of the way.
            corners[count++] = Between(triangle[i], triangle[next], sides[i] / (sides[i] - sides[next]));
        }
    }
    // A fan, which works because the part is convex.
    for (size_t i = 2; i < count; ++i) mesh.AddTriangle(corners[0], corners[i - 1], corners[i]);
}

}  // namespace

Mesh CutOffRight(Mesh& mesh, Vec2 point, Vec2 direction) {
    Mesh left, right;
    for (size_t first = 0; first + 3 <= mesh.vertices.size(); first += 3) {
        const auto triangle = std::span<const Vertex>(mesh.vertices).subspan(first, 3);
        Vec3 sides;
        for (int i = 0; i < 3; ++i) sides[i] = SideOfLine(triangle[i].position, point, direction);
        AddPositivePart(left, triangle, sides);
        AddPositivePart(right, triangle, -sides);
    }
    mesh = std::move(left);
    return right;
}

void CutHole(Mesh& mesh, std::span<const Vec2> polygon) {
    if (polygon.size() < 3) return;
    // Holds what may still lie inside the hole. Each cut moves the part beyond one edge back to
    // `mesh`, and what is left at the end is dropped.
    Mesh undecided = std::exchange(mesh, {});
    const auto keepOutside = [&](std::span<const Vec2> corners) {
        for (size_t i = 0; i < corners.size(); ++i) {
            // Needs edges with a length: with a zero direction every side is 0, and all that is
            // undecided would vanish.
            const Mesh outside = CutOffRight(undecided, corners[i], corners[(i + 1) % corners.size()] - corners[i]);
            mesh.vertices.insert(mesh.vertices.end(), outside.vertices.begin(), outside.vertices.end());
        }
    };

    // The bounding box goes first: slanted cuts that ran across the whole mesh would leave stray pixels along them.
    Vec2 low = polygon.front(), high = low;
    for (const Vec2& corner : polygon) {
        low = glm::min(low, corner);
        high = glm::max(high, corner);
    }
    keepOutside(std::array{low, Vec2(high.x, low.y), high, Vec2(low.x, high.y)});
    keepOutside(polygon);
}

}  // namespace engine
