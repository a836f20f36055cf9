#pragma once

#include "engine/ui/CanvasElement.h"

namespace engine {

/// Fades its node and all below it together, and switches their input. Nested groups multiply.
class CanvasGroup final : public CanvasElement {
public:
    explicit CanvasGroup(float alpha = 1) : CanvasElement(Role::Group), alpha_(Clamp01(alpha)) {}

    /// What is invisible still takes touches.
    float Alpha() const { return alpha_; }
    void SetAlpha(float alpha) { alpha_ = Clamp01(alpha); }
    /// Off: the controls below still stop touches but do not react. Their look stays.
    bool Interactable() const { return interactable_; }
    void SetInteractable(bool interactable) { interactable_ = interactable; }
    /// Off: touches pass through everything below.
    bool BlocksRaycasts() const { return blocksRaycasts_; }
    void SetBlocksRaycasts(bool blocks) { blocksRaycasts_ = blocks; }

private:
    float alpha_;
    bool interactable_ = true;
    bool blocksRaycasts_ = true;
};

}  // namespace engine
