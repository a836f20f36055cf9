/*
 * The geometry that layout groups share: which children take part, where a block starts under
 * padding and alignment, and how a child is pinned there. Starts are distances from the left or
 * top edge, both out of AlignedStart and into PlaceChild.
 */
#include "engine/ui/layout/LayoutGroup.h"

#include "engine/ui/layout/LayoutElement.h"

namespace engine {

LayoutGroup& LayoutGroup::SetPadding(Padding padding) {
    padding_ = padding;
    MarkDirty();
    return *this;
}

LayoutGroup& LayoutGroup::SetAlignment(Vec2 alignment) {
    alignment_ = alignment;
    MarkDirty();
    return *this;
}

std::vector<Ref<Node>> LayoutGroup::Members() const {
    std::vector<Ref<Node>> members;
    for (const auto& child : GetNode().ChildList()) {
        if (!child->ActiveSelf()) continue;
        const Ref<LayoutElement> element = child->GetComponent<LayoutElement>();
        if (!element || !element->IgnoreLayout()) members.emplace_back(*child);
    }
    return members;
}

float LayoutGroup::InnerSize(Axis axis) const {
    return GetNode().Size()[axis] - padding_.Total(axis);
}

float LayoutGroup::AlignedStart(Axis axis, float size) const {
    const float spare = InnerSize(axis) - size;
    // Alignment counts y upwards but starts run downwards, hence 1 - y: with 100 to spare, y = 1
    // adds nothing and y = 0.5 adds 50.
    return axis == kAxisX ? padding_.left + spare * alignment_.x : padding_.top + spare * (1 - alignment_.y);
}

void LayoutGroup::PlaceChild(Node& child, Axis axis, float start, float size) {
    Vec2 fullSize = child.Size(), position = child.AnchoredPosition();
    fullSize[axis] = size;
    // Below the top-left anchor y is negative: start 20, size 40 and pivot 0.5 give -40.
    position[axis] = axis == kAxisX ? start + size * child.Pivot().x : -start - size * (1 - child.Pivot().y);
    child.SetAnchors(Anchor::TopLeft, Anchor::TopLeft).SetSizeDelta(fullSize).SetAnchoredPosition(position);
}

}  // namespace engine
