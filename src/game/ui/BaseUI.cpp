/*
 * Moves a popup between hidden, shown and closing, and keeps its open mark in step. Showing
 * switches the container on and calls OnActive. Hiding either plays the closing clip, whose last
 * event arrives through OnAnimationEvent, or ends at once; both ways finish in OnDisableComplete,
 * which calls OnInactive.
 */
#include "game/ui/BaseUI.h"

#include "engine/animation/Animator.h"
#include "engine/assets/Assets.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/controls/Button.h"
#include "game/core/UIConst.h"
#include "game/ui/OpenPopupMark.h"

namespace game {

void BaseUI::Awake() {
    if (!_uiActiveAnimator) return;
    const Ref<AnimationEvent> relay = _uiActiveAnimator->GetComponent<AnimationEvent>();
    relay->AnimationEventHandler.Add(this, &BaseUI::OnAnimationEvent);
    relay->CustomAnimationEventHandler.Add(this, &BaseUI::OnCustomAnimationEvent);
}

void BaseUI::OnDisable() {
    // ReleaseInstance is tried first; the node is destroyed directly only when that reports
    // failure.
    if (_destroyOnDisable && !Assets::ReleaseInstance(GetNode())) GetNode().Destroy();
}

void BaseUI::SetActive(bool active) {
    if (active)
        Show();
    else
        Hide();
}

void BaseUI::CloseWith(std::initializer_list<Ref<Button>> buttons) {
    for (const Ref<Button>& button : buttons) button->onClick.Set(this, [this] { SetActive(false); });
}

void BaseUI::Show() {
    // A closing popup is still active and is ignored here too, so a caller that wants it back
    // calls FinishClosing first.
    if (_uiContainer->ActiveInHierarchy()) return;
    SetClosing(false);
    _uiContainer->SetActive(true);
    OnActive();
}

void BaseUI::Hide() {
    const bool isVisible = _uiContainer->ActiveInHierarchy();
    if (isVisible && _uiActiveAnimator) {
        SetClosing(true);
        _uiActiveAnimator->Play(UIConst::Anim_Close);
        return;
    }
    // A popup that vanished with its parent is still counted, and has no animator running to end that.
    const Ref<OpenPopupMark> mark = GetComponent<OpenPopupMark>();
    // The qualified call skips an override of OnDisableComplete, though OnInactive is still
    // dispatched to the derived class.
    if (isVisible || (mark && mark->IsOpen())) BaseUI::OnDisableComplete();
}

void BaseUI::FinishClosing() {
    if (m_isClosing) OnDisableComplete();
}

void BaseUI::SetClosing(bool isClosing) {
    // Besides saving work, this keeps a container that never plays a closing clip from being given
    // a CanvasGroup.
    if (m_isClosing == isClosing) return;
    m_isClosing = isClosing;
    _uiContainer->GetOrAdd<CanvasGroup>().SetInteractable(!isClosing);
}

void BaseUI::OnActive() {
    GetNode().GetOrAdd<OpenPopupMark>().SetOpen(true);
}

void BaseUI::OnInactive() {
    GetNode().GetOrAdd<OpenPopupMark>().SetOpen(false);
}

void BaseUI::OnAnimationEvent(eUiAnimationEvent animationEvent) {
    switch (animationEvent) {
        // A popup whose parent went off and on while it was closing starts its opening clip, yet takes no input.
        case eUiAnimationEvent::Enable_Start: return m_isClosing ? FinishClosing() : OnEnableStart();
        case eUiAnimationEvent::Enable_Complete: return OnEnableComplete();
        case eUiAnimationEvent::Disable_Start: return OnDisableStart();
        case eUiAnimationEvent::Disable_Complete: return OnDisableComplete();
    }
}

void BaseUI::OnDisableComplete() {
    // The container may already be gone, yet OnInactive must still run to clear the open mark.
    if (_uiContainer) {
        SetClosing(false);
        _uiContainer->SetActive(false);
    }
    OnInactive();
}

}  // namespace game
