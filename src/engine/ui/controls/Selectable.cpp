/*
 * Follows a press from pointer down to its end. The pressed flag is exchanged, not just set, so
 * onPressed and onReleased alternate: pointer up, disabling and SetInteractable(false) all end in
 * Release, and only the first raises the signal.
 */
#include "engine/ui/controls/Selectable.h"

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"

namespace engine {

void Selectable::Awake() {
    if (const Ref<Graphic> graphic = GetComponent<Graphic>()) graphic->SetRaycastTarget(true);
}

void Selectable::SetInteractable(bool interactable) {
    interactable_ = interactable;
    if (!interactable) Release();
}

bool Selectable::AcceptsInput() const {
    if (!interactable_ || !IsActiveAndEnabled()) return false;
    for (Ref<Node> node = GetNode(); node; node = node->Parent()) {
        const Ref<CanvasGroup> group = node->GetComponent<CanvasGroup>();
        // One enabled group that is not interactable, at any height, blocks the control; disabled
        // groups are passed over.
        if (group && group->IsEnabled() && !group->Interactable()) return false;
    }
    return true;
}

void Selectable::OnPointerDown(const PointerEventData&) {
    if (AcceptsInput() && !std::exchange(pressed_, true)) onPressed.Raise();
}

void Selectable::OnPointerUp(const PointerEventData&) {
    Release();
}

void Selectable::Release() {
    if (std::exchange(pressed_, false)) onReleased.Raise();
}

}  // namespace engine
