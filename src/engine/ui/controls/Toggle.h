#pragma once

#include "engine/ui/controls/Selectable.h"

namespace engine {

/// A switch that a tap flips.
class Toggle final : public Selectable, public IPointerClickHandler {
public:
    bool IsOn() const { return on_; }
    /// Raises onValueChanged when the value changes.
    void SetIsOn(bool on);
    void SetIsOnWithoutNotify(bool on);
    /// A node that is active exactly while the toggle is on.
    Toggle& SetCheckmark(Ref<Node> checkmark);

    void OnPointerClick(const PointerEventData& event) override;

    Signal<bool> onValueChanged;

private:
    Ref<Node> checkmark_;
    bool on_ = false;
};

}  // namespace engine
