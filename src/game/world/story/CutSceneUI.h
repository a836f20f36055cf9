#pragma once

#include "game/ui/BaseUI.h"

namespace game {

/// The frame around a cutscene: the skip button, and the screen-wide button that moves the story on.
class CutSceneUI : public BaseUI {
public:
    void Initialize();
    void SetActiveCanvasGroup(bool active);
    void SetInteractableNextButton(bool active);

    void OnActive() override;
    void OnInactive() override;

    Ref<CanvasGroup> _canvasGroup;
    Ref<Button> _nextDialogueButton;
    Ref<Button> _skipButton;

protected:
    void Start() override { Initialize(); }
};

}  // namespace game
