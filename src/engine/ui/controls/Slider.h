#pragma once

#include "engine/ui/controls/Selectable.h"

namespace engine {

/// A value within a range, shown from left to right. The player can set it only when it has a handle; without one it
/// is a gauge.
class Slider final : public Selectable, public IDragHandler {
public:
    float Value() const { return value_; }
    /// Clamped to the range; raises onValueChanged when the value changes.
    void SetValue(float value);
    float NormalizedValue() const;
    float MinValue() const { return min_; }
    float MaxValue() const { return max_; }
    /// From 0 to 1 at first.
    Slider& SetRange(float min, float max);
    /// A node with a filled Image gets the value as its fill amount; any other is stretched over that part of its
    /// parent.
    Slider& SetFill(Ref<Node> fill);
    /// Travels along its parent's width.
    Slider& SetHandle(Ref<Node> handle);

    void OnPointerDown(const PointerEventData& event) override;
    void OnDrag(const PointerEventData& event) override;
    bool WantsDrag(const PointerEventData& event) const override;

    Signal<float> onValueChanged;

private:
    void Show();

    Ref<Node> fill_, handle_;
    float min_ = 0, max_ = 1, value_ = 0;
};

}  // namespace engine
