/*
 * Builds the outlines of holes and tells whether a point falls into one. CutOutFilter gathers the
 * enabled CutOuts below its node afresh on each call, and each CutOut derives its edge from the
 * node's current rectangle, so nothing has to be kept up to date when nodes move.
 */
#include "engine/ui/CutOut.h"

#include "engine/ui/MeshCut.h"

namespace engine {
namespace {

constexpr int kCornerSegments = 6;

// Holds for convex polygons that run counter-clockwise. A point exactly on an edge counts as
// inside.
bool Encloses(const std::vector<Vec2>& polygon, Vec2 point) {
    for (size_t i = 0; i < polygon.size(); ++i) {
        if (SideOfLine(point, polygon[i], polygon[(i + 1) % polygon.size()] - polygon[i]) < 0) return false;
    }
    return !polygon.empty();
}

}  // namespace

std::vector<Vec2> CutOut::Edge() const {
    const Rect rect = GetNode().WorldRect();
    // A hole thinner than one unit has no edge, so it neither cuts nor lets touches through.
    if (rect.width < 1 || rect.height < 1) return {};
    // Just short of half, so that no edge is left without a length and so without a direction.
    const float radius = std::min(cornerRadius_, 0.49f * std::min(rect.width, rect.height));
    // From the centre to the middle of each corner's arc: 100 x 60 with a radius of 10 gives (40,
    // 20).
    const Vec2 reach = rect.Size() / 2.0f - radius;
    const int segments = radius > 0 ? kCornerSegments : 0;

    std::vector<Vec2> edge;
    float quarter = 0;
    for (const Vec2& corner : {Vec2(1, 1), Vec2(-1, 1), Vec2(-1, -1), Vec2(1, -1)}) {
        for (int step = 0; step <= segments; ++step) {
            // Each corner turns a quarter further: the first runs from 0 to 90 degrees, the next
            // from 90 to 180.
            const float angle = (quarter + static_cast<float>(step) / kCornerSegments) * kPi / 2;
            edge.push_back(rect.Center() + corner * reach + radius * Vec2(std::cos(angle), std::sin(angle)));
        }
        ++quarter;
    }
    return edge;
}

std::vector<Ref<CutOut>> CutOutFilter::OpenHoles() const {
    auto holes = GetNode().GetComponentsInChildren<CutOut>();
    std::erase_if(holes, [](const Ref<CutOut>& hole) { return !hole->IsEnabled(); });
    return holes;
}

bool CutOutFilter::IsInHole(Vec2 worldPoint) const {
    return std::ranges::any_of(OpenHoles(),
                               [&](const Ref<CutOut>& hole) { return Encloses(hole->Edge(), worldPoint); });
}

}  // namespace engine
