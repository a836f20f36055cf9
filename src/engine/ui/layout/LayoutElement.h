#pragma once

#include "engine/ui/layout/Layout.h"

namespace engine {

/// Overrides the room that its node asks for: `node.Add<LayoutElement>().SetPreferredHeight(120)`.
/// A negative value leaves the matter to the node's other components.
class LayoutElement final : public Component {
public:
    LayoutElement& SetMinWidth(float width) { return Set(min_.x, width); }
    LayoutElement& SetPreferredWidth(float width) { return Set(preferred_.x, width); }
    LayoutElement& SetPreferredHeight(float height) { return Set(preferred_.y, height); }
    LayoutElement& SetFlexibleWidth(float share) { return Set(flexible_.x, share); }
    /// Caps the preferred width, so that a fitted text wraps or shrinks from there on.
    LayoutElement& SetMaxWidth(float width) { return Set(max_.x, width); }
    /// The parent's layout group leaves this node alone, as a background needs.
    LayoutElement& SetIgnoreLayout(bool ignore = true);
    bool IgnoreLayout() const { return ignoreLayout_; }

    LayoutSize Override(LayoutSize size, Axis axis) const;

private:
    LayoutElement& Set(float& field, float value);

    Vec2 min_{-1}, preferred_{-1}, flexible_{-1}, max_{-1};
    bool ignoreLayout_ = false;
};

}  // namespace engine
