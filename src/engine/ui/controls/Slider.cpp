/*
 * Holds a value within a range and mirrors it in the anchors or fill of two optional nodes.
 * Pointer input, range changes and code all go through SetValue, which clamps, redraws and then
 * notifies.
 */
#include "engine/ui/controls/Slider.h"

#include "engine/ui/Image.h"

namespace engine {

void Slider::SetValue(float value) {
    // NaN would pass through the clamp and, being unequal to itself, count as a change every time.
    value = std::isnan(value) ? min_ : std::clamp(value, min_, max_);
    const bool changed = std::exchange(value_, value) != value;
    // Needed even for an unchanged value, since SetRange can alter the share it stands for.
    Show();
    if (changed) onValueChanged.Raise(value);
}

float Slider::NormalizedValue() const {
    return max_ > min_ ? (value_ - min_) / (max_ - min_) : 0;
}

Slider& Slider::SetRange(float min, float max) {
    min_ = min;
    max_ = std::max(min, max);
    SetValue(value_);
    return *this;
}

Slider& Slider::SetFill(Ref<Node> fill) {
    fill_ = std::move(fill);
    Show();
    return *this;
}

Slider& Slider::SetHandle(Ref<Node> handle) {
    handle_ = std::move(handle);
    Show();
    return *this;
}

void Slider::OnPointerDown(const PointerEventData& event) {
    Selectable::OnPointerDown(event);
    OnDrag(event);
}

void Slider::OnDrag(const PointerEventData& event) {
    if (!WantsDrag(event)) return;
    const Rect track = handle_->Parent()->WorldRect();
    // On a track from x = 100 with width 200, a pointer at 150 gives a quarter: 2.5 in a range of
    // 0 to 10.
    if (track.width > 0) SetValue(Lerp(min_, max_, (event.position.x - track.x) / track.width));
}

bool Slider::WantsDrag(const PointerEventData&) const {
    return handle_ && AcceptsInput();
}

void Slider::Show() {
    const float share = NormalizedValue();
    if (handle_) handle_->SetAnchors({share, handle_->AnchorMin().y}, {share, handle_->AnchorMax().y});
    if (!fill_) return;
    const Ref<Image> image = fill_->GetComponent<Image>();
    if (image && image->IsFilled()) {
        image->SetFillAmount(share);
    } else {
        fill_->SetAnchors(Anchor::BottomLeft, {share, 1});
    }
}

}  // namespace engine
