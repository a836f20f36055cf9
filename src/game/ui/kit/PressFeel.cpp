/*
 * Turns presses and releases of the Selectable on the same node into a short scale tween, keeping
 * the dip factor apart from the node's own scale.
 */
#include "game/ui/kit/PressFeel.h"

#include "engine/animation/Tween.h"
#include "engine/ui/controls/Selectable.h"

namespace game::kit {
namespace {

constexpr float kPressedScale = 0.94f;
constexpr double kDipSeconds = 0.06;

}  // namespace

void PressFeel::Awake() {
    const Ref<Selectable> control = GetComponent<Selectable>();
    control->onPressed.AddPersistent(this, [this] { DipTo(kPressedScale); });
    control->onReleased.AddPersistent(this, [this] { DipTo(1); });
}

void PressFeel::DipTo(float factor) {
    // A tween still running would go on writing the dip against the new one.
    KillTweens(*this);
    if (!IsActiveAndEnabled()) return SetDip(1);
    // Starts from the current dip, so a release halfway through a press does not jump.
    TweenValue(*this, [this] { return dip_; }, [this](float dip) { SetDip(dip); }, factor, kDipSeconds);
}

void PressFeel::SetDip(float factor) {
    Node& node = GetNode();
    // A scale other than the one last written here came from elsewhere, such as an Animator, and
    // becomes the new rest scale. A node found at 1.2 then dips to 1.128.
    if (node.LocalScale() != restScale_ * dip_) restScale_ = node.LocalScale();
    dip_ = factor;
    node.SetLocalScale(restScale_ * dip_);
}

}  // namespace game::kit
