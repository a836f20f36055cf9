/*
 * Keeps an on/off state and its checkmark in step. Clicks go through SetIsOn, which raises the
 * signal only after state and checkmark have changed.
 */
#include "engine/ui/controls/Toggle.h"

namespace engine {

void Toggle::SetIsOn(bool on) {
    if (on == on_) return;
    SetIsOnWithoutNotify(on);
    onValueChanged.Raise(on);
}

void Toggle::SetIsOnWithoutNotify(bool on) {
    on_ = on;
    if (checkmark_) checkmark_->SetActive(on);
}

Toggle& Toggle::SetCheckmark(Ref<Node> checkmark) {
    checkmark_ = std::move(checkmark);
    // Brings the new node into line with the current state at once.
    SetIsOnWithoutNotify(on_);
    return *this;
}

void Toggle::OnPointerClick(const PointerEventData&) {
    if (AcceptsInput()) SetIsOn(!on_);
}

}  // namespace engine
