#pragma once

#include <vector>

#include "engine/ui/layout/LayoutController.h"

namespace engine {

/// The room kept free inside a rectangle.
struct Padding {
    float left = 0, top = 0, right = 0, bottom = 0;

    static constexpr Padding All(float margin) { return {margin, margin, margin, margin}; }
    float Total(Axis axis) const { return axis == kAxisX ? left + right : top + bottom; }
};

/// Places those children of its node whose own active flag is on. It takes over their anchors and positions.
class LayoutGroup : public LayoutController, public ILayoutSource {
public:
    const Padding& GetPadding() const { return padding_; }
    LayoutGroup& SetPadding(Padding padding);
    /// Where the children gather when there is room to spare: one of the Anchor points.
    LayoutGroup& SetAlignment(Vec2 alignment);

protected:
    LayoutGroup(Vec2 alignment, Padding padding) : alignment_(alignment), padding_(padding) {}
    void OnChildrenChanged() override { MarkDirty(); }
    void OnChildResized() override { MarkDirty(); }

    std::vector<Ref<Node>> Members() const;
    /// The node's size less the padding.
    float InnerSize(Axis axis) const;
    /// Where something of this size begins under the alignment, from the left or top edge.
    float AlignedStart(Axis axis, float size) const;
    static void PlaceChild(Node& child, Axis axis, float start, float size);

private:
    Vec2 alignment_;
    Padding padding_;
};

}  // namespace engine
