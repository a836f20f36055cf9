#pragma once

#include "engine/base/Signal.h"
#include "engine/input/EventHandlers.h"
#include "engine/ui/layout/Layout.h"

namespace engine {

enum class ScrollDirection { Vertical, Horizontal };

/// Moves a content node behind a viewport by drag and wheel. A drag across its direction goes to an enclosing scroll
/// view that runs that way. AddScrollView builds a whole one.
class ScrollRect final : public Component,
                         public IBeginDragHandler,
                         public IDragHandler,
                         public IEndDragHandler,
                         public IScrollHandler {
public:
    enum class Movement { Elastic, Clamped };

    Ref<Node> content;
    /// The scroll view's own node when empty.
    Ref<Node> viewport;
    bool horizontal = false;
    bool vertical = true;
    bool inertia = true;
    Movement movement = Movement::Elastic;
    /// Logical pixels for each notch; 0 ignores the wheel.
    float wheelStep = 160;
    /// The normalised position, at the end of each frame in which the content moved.
    Signal<Vec2> onValueChanged;

    /// x: 0 at the left end, 1 at the right. y: 0 at the bottom, 1 at the top. These settle the layout first, and
    /// the setters stop any glide.
    Vec2 NormalizedPosition() const;
    void SetNormalizedPosition(Vec2 position);
    float HorizontalNormalizedPosition() const { return NormalizedPosition().x; }
    void SetHorizontalNormalizedPosition(float position) { SetNormalized(kAxisX, position); }
    float VerticalNormalizedPosition() const { return NormalizedPosition().y; }
    void SetVerticalNormalizedPosition(float position) { SetNormalized(kAxisY, position); }
    /// The normalised position that brings a node of the content as near to the viewport's centre as it can come.
    Vec2 NormalizedPositionOf(const Node& target) const;

    Vec2 Velocity() const { return velocity_; }
    void StopMovement();
    bool IsDragging() const { return dragging_; }

    void OnBeginDrag(const PointerEventData& event) override;
    void OnDrag(const PointerEventData& event) override;
    void OnEndDrag(const PointerEventData& event) override;
    bool WantsDrag(const PointerEventData& event) const override;
    void OnScroll(const PointerEventData& event) override;
    bool WantsScroll() const override;

protected:
    void LateUpdate() override;
    void OnDisable() override;

private:
    /// The anchored positions of the content at the normalised positions 0 and 1; the first is the larger.
    struct Range {
        Vec2 atZero, atOne;
        Vec2 Clamp(Vec2 position) const { return glm::clamp(position, atOne, atZero); }
        Vec2 Normalize(Vec2 position) const;
    };

    const Node& View() const { return viewport ? *viewport : GetNode(); }
    bool Scrolls(Axis axis) const { return axis == kAxisX ? horizontal : vertical; }
    Range GetRange() const;
    Vec2 ToContentSpace(Vec2 screenPoint) const;
    void SetNormalized(Axis axis, float position);
    float Glide(Axis axis, float position, const Range& range, float seconds);

    Vec2 velocity_, wheelBacklog_;
    Vec2 dragStartPointer_, dragStartContent_;
    Vec2 lastPosition_, lastContentSize_, lastViewSize_;
    bool dragging_ = false;
    /// Nothing moved in the last frame, so nothing will until something else changes.
    bool resting_ = false;
};

/// Makes the node a scroll view: adds a masked "Viewport" that fills it and takes drags, and in that a "Content" that
/// starts at the top or the left and fits its length to the layout group that the caller adds to it.
ScrollRect& AddScrollView(Node& node, ScrollDirection direction = ScrollDirection::Vertical);

}  // namespace engine
