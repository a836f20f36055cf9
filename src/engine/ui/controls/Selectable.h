#pragma once

#include "engine/base/Signal.h"
#include "engine/input/EventHandlers.h"
#include "engine/ui/CanvasElement.h"

namespace engine {

/// The base of the controls. A control is hit through the graphics of its node and of those below it.
///
/// Disabled (SetEnabled), it is as if absent: its look stays and touches go to the nodes above. Not interactable, it
/// swallows touches without reacting and everything on it is drawn grey.
class Selectable : public CanvasElement, public IPointerDownHandler, public IPointerUpHandler, public ISelectHandler {
public:
    bool Interactable() const { return interactable_; }
    void SetInteractable(bool interactable);
    /// Active, enabled and interactable, and not held back by a CanvasGroup above.
    bool AcceptsInput() const;
    /// How grey it is drawn while not interactable; 0 leaves its look alone.
    void SetDisabledGrey(float factor) { disabledGrey_ = factor; }
    float Grey() const { return interactable_ ? 0 : disabledGrey_; }
    bool IsPressed() const { return pressed_; }

    void OnPointerDown(const PointerEventData& event) override;
    void OnPointerUp(const PointerEventData& event) override;

    /// For the look of a press. Every onPressed is followed by an onReleased, however the press ends.
    Signal<> onPressed, onReleased;

protected:
    Selectable() : CanvasElement(Role::Control) {}
    void Awake() override;
    void OnDisable() override { Release(); }

private:
    void Release();

    float disabledGrey_ = 1;
    bool interactable_ = true;
    bool pressed_ = false;
};

}  // namespace engine
