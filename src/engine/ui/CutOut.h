#pragma once

#include <vector>

#include "engine/ui/CanvasElement.h"

namespace engine {

/// A hole, the shape of its node's rectangle, in the graphics of the CutOutFilter above it. Open while active.
class CutOut final : public Component {
public:
    explicit CutOut(float cornerRadius = 0) : cornerRadius_(cornerRadius) {}

    /// The edge in world space, counter-clockwise.
    std::vector<Vec2> Edge() const;

private:
    float cornerRadius_;
};

/// Cuts the CutOuts below its node out of the graphics of its node and below; touches pass through the holes.
/// Disabled, it cuts nothing.
class CutOutFilter final : public CanvasElement {
public:
    CutOutFilter() : CanvasElement(Role::CutOutFilter) {}

    std::vector<Ref<CutOut>> OpenHoles() const;
    bool IsInHole(Vec2 worldPoint) const;
};

}  // namespace engine
