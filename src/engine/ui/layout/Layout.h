#pragma once

#include <optional>

#include "engine/scene/Node.h"

namespace engine {

/// Doubles as the index into a Vec2.
enum Axis : int { kAxisX = 0, kAxisY = 1 };

/// The room that a node asks for along one axis.
struct LayoutSize {
    float min = 0;
    float preferred = 0;
    /// Its share of the room that is left when all have their preferred size.
    float flexible = 0;
};

/// A component that knows how much room its node wants: a text, an image, a layout group.
struct ILayoutSource {
    virtual ~ILayoutSource() = default;
    /// Heights are asked for once the widths are settled.
    virtual std::optional<LayoutSize> Measure(Axis axis) const = 0;
};

/// Settles layout groups and size fitters. It works only where something changed, at the end of the frame, and in
/// hidden parts of the tree too.
class Layout {
public:
    /// Lays out this node and everything below it now, along with the groups above that it is part of.
    static void ForceRebuild(Node& node);
    /// Does all pending work now.
    static void Settle();
    /// Notes that what this node asks for, or what it holds, has changed.
    static void MarkDirty(Node& node);
    /// The largest wishes of the node's components, overridden by its LayoutElement. Without any, its present size.
    static LayoutSize Measure(const Node& node, Axis axis);
};

}  // namespace engine
