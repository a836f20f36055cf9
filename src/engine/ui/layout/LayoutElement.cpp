/*
 * Stores a node's layout overrides, queues a layout when they are set, and applies them to a
 * measured size.
 */
#include "engine/ui/layout/LayoutElement.h"

namespace engine {

LayoutElement& LayoutElement::SetIgnoreLayout(bool ignore) {
    ignoreLayout_ = ignore;
    Layout::MarkDirty(GetNode());
    return *this;
}

LayoutElement& LayoutElement::Set(float& field, float value) {
    if (std::exchange(field, value) != value) Layout::MarkDirty(GetNode());
    return *this;
}

LayoutSize LayoutElement::Override(LayoutSize size, Axis axis) const {
    if (min_[axis] >= 0) size.min = min_[axis];
    if (preferred_[axis] >= 0) size.preferred = preferred_[axis];
    if (flexible_[axis] >= 0) size.flexible = flexible_[axis];
    if (max_[axis] >= 0) {
        size.min = std::min(size.min, max_[axis]);
        size.preferred = std::min(size.preferred, max_[axis]);
    }
    // The minimum wins over a smaller preference: a minimum of 80 with a preferred size of 50
    // gives 80 for both.
    size.preferred = std::max(size.preferred, size.min);
    return size;
}

}  // namespace engine
