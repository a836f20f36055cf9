#pragma once

#include "engine/ui/layout/LayoutGroup.h"

namespace engine {

/// Lines children up along one axis. They keep their own sizes (or what their ContentSizeFitter gives them) unless
/// the group is told to control them.
class LinearLayoutGroup : public LayoutGroup {
public:
    float Spacing() const { return spacing_; }
    /// Sizes the children by what they ask for, within the room there is.
    LinearLayoutGroup& SetControlChildSize(bool width, bool height);
    /// Shares spare room among all children; those whose size is controlled grow into it.
    LinearLayoutGroup& SetForceExpand(bool width, bool height);

    std::optional<LayoutSize> Measure(Axis axis) const override;
    void Arrange(Axis axis) override;

protected:
    LinearLayoutGroup(Axis direction, float spacing, Vec2 alignment, Padding padding)
        : LayoutGroup(alignment, padding), direction_(direction), spacing_(spacing) {}

private:
    LayoutSize MeasureChild(const Node& child, Axis axis) const;
    void ArrangeAlong();
    void ArrangeAcross(Axis axis);

    Axis direction_;
    float spacing_;
    glm::bvec2 controlsSize_{false}, expands_{false};
};

/// A row, from left to right: `row.Add<HorizontalLayoutGroup>(20)`.
class HorizontalLayoutGroup final : public LinearLayoutGroup {
public:
    explicit HorizontalLayoutGroup(float spacing = 0, Vec2 alignment = Anchor::Center, Padding padding = {})
        : LinearLayoutGroup(kAxisX, spacing, alignment, padding) {}
};

/// A column, from the top down: `list.Add<VerticalLayoutGroup>(16, Anchor::Top, Padding::All(24))`.
class VerticalLayoutGroup final : public LinearLayoutGroup {
public:
    explicit VerticalLayoutGroup(float spacing = 0, Vec2 alignment = Anchor::Top, Padding padding = {})
        : LinearLayoutGroup(kAxisY, spacing, alignment, padding) {}
};

}  // namespace engine
