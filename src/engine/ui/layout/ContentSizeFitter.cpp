/*
 * Sets the node's size to the measured preferred size on each fitted axis, leaving the other
 * alone.
 */
#include "engine/ui/layout/ContentSizeFitter.h"

namespace engine {

void ContentSizeFitter::Arrange(Axis axis) {
    if (!Fits(axis)) return;
    Vec2 size = GetNode().Size();
    size[axis] = Layout::Measure(GetNode(), axis).preferred;
    if (size != GetNode().Size()) GetNode().SetSize(size);
}

}  // namespace engine
