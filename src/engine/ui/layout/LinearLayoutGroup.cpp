/*
 * Lines children up by giving each a cell along the direction and sizing each by itself across it.
 * Measure sums the children's wishes along the direction and takes the largest across it, then
 * adds the padding. ArrangeAlong derives its scale from those totals and applies it to each child,
 * so both have to use MeasureChild and the same members for the cells to fill the computed length.
 */
#include "engine/ui/layout/LinearLayoutGroup.h"

#include "engine/ui/layout/ContentSizeFitter.h"

namespace engine {

LinearLayoutGroup& LinearLayoutGroup::SetControlChildSize(bool width, bool height) {
    controlsSize_ = {width, height};
    MarkDirty();
    return *this;
}

LinearLayoutGroup& LinearLayoutGroup::SetForceExpand(bool width, bool height) {
    expands_ = {width, height};
    MarkDirty();
    return *this;
}

LayoutSize LinearLayoutGroup::MeasureChild(const Node& child, Axis axis) const {
    LayoutSize size;
    if (controlsSize_[axis]) {
        size = Layout::Measure(child, axis);
    } else {
        const Ref<ContentSizeFitter> fitter = child.GetComponent<ContentSizeFitter>();
        const bool fitted = fitter && fitter->IsEnabled() && fitter->Fits(axis);
        // With minimum and preferred equal, an uncontrolled child never shrinks. A fitted child is
        // measured afresh, because its own fitter runs only after this group and its present size
        // may be out of date.
        size.min = size.preferred = fitted ? Layout::Measure(child, axis).preferred : child.Size()[axis];
    }
    if (expands_[axis]) size.flexible = std::max(size.flexible, 1.0f);
    return size;
}

std::optional<LayoutSize> LinearLayoutGroup::Measure(Axis axis) const {
    LayoutSize total;
    float gap = 0;
    for (const Ref<Node>& child : Members()) {
        const LayoutSize size = MeasureChild(*child, axis);
        if (axis == direction_) {
            total = {total.min + gap + size.min, total.preferred + gap + size.preferred,
                     total.flexible + size.flexible};
        } else {
            total = {std::max(total.min, size.min), std::max(total.preferred, size.preferred),
                     std::max(total.flexible, size.flexible)};
        }
        // Set only after the first child, so three children get two gaps and an empty group
        // measures just its padding.
        gap = spacing_;
    }
    const float padding = GetPadding().Total(axis);
    return LayoutSize{total.min + padding, total.preferred + padding, total.flexible};
}

void LinearLayoutGroup::Arrange(Axis axis) {
    if (axis == direction_) {
        ArrangeAlong();
    } else {
        ArrangeAcross(axis);
    }
}

void LinearLayoutGroup::ArrangeAlong() {
    const Axis axis = direction_;
    const LayoutSize total = *Measure(axis);
    const float room = GetNode().Size()[axis];
    // How far the children get from their least towards their preferred size, and what each share adds beyond that.
    const float comfort = total.preferred > total.min ? Clamp01((room - total.min) / (total.preferred - total.min)) : 1;
    // With minimum 100, preferred 200 and 2 shares, a room of 150 gives comfort 0.5 and bonus 0,
    // and a room of 260 gives comfort 1 and bonus 30.
    const float bonus = total.flexible > 0 ? std::max(room - total.preferred, 0.0f) / total.flexible : 0;
    const float used = Lerp(total.min, total.preferred, comfort) + bonus * total.flexible;

    // The totals include the padding, while AlignedStart compares with the inner size, so it comes
    // off here.
    float start = AlignedStart(axis, used - GetPadding().Total(axis));
    for (const Ref<Node>& child : Members()) {
        const LayoutSize wish = MeasureChild(*child, axis);
        const float cell = Lerp(wish.min, wish.preferred, comfort) + bonus * wish.flexible;
        const float size = controlsSize_[axis] ? cell : wish.preferred;
        // An uncontrolled child keeps its size and sits in the middle of its cell: a size of 60 in
        // a cell of 100 starts 20 further on.
        PlaceChild(*child, axis, start + (cell - size) / 2, size);
        start += cell + spacing_;
    }
}

void LinearLayoutGroup::ArrangeAcross(Axis axis) {
    const float room = InnerSize(axis);
    for (const Ref<Node>& child : Members()) {
        const LayoutSize wish = MeasureChild(*child, axis);
        const bool fills = controlsSize_[axis] && wish.flexible > 0;
        // The minimum beats the room, so a child may stick out: minimum 100 in a room of 80 leaves
        // -20 to spare, which the alignment distributes.
        const float size = std::max(wish.min, fills ? room : std::min(room, wish.preferred));
        PlaceChild(*child, axis, AlignedStart(axis, size), size);
    }
}

}  // namespace engine
