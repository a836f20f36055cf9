/*
 * Passes taps on the frame's two buttons to the cutscene manager and ties the visibility of the
 * canvas group to the screen's active state.
 */
#include "game/world/story/CutSceneUI.h"

#include "engine/ui/Ui.h"
#include "game/world/story/CutSceneManager.h"

namespace game {

void CutSceneUI::Initialize() {
    _nextDialogueButton->onClick.Set([] { CutSceneManager::Instance()->GoToNextShot(); });
    _skipButton->onClick.Set([] { CutSceneManager::Instance()->Skip(); });
}

void CutSceneUI::SetActiveCanvasGroup(bool active) {
    _canvasGroup->SetAlpha(active ? 1 : 0);
    // Alpha alone would leave an invisible frame that still catches taps.
    _canvasGroup->SetBlocksRaycasts(active);
}

void CutSceneUI::SetInteractableNextButton(bool active) {
    _nextDialogueButton->SetInteractable(active);
}

void CutSceneUI::OnActive() {
    BaseUI::OnActive();
    SetActiveCanvasGroup(true);
}

void CutSceneUI::OnInactive() {
    BaseUI::OnInactive();
    SetActiveCanvasGroup(false);
}

}  // namespace game
