/*
 * Offers up to two answers and sends the cutscene on to the shot of the one that is tapped; Reset
 * has to come before each new pair, because Setup fills the slots in the order of its calls.
 */
#include "game/world/story/CutSceneSelectDialogUI.h"

#include "engine/text/Localization.h"
#include "engine/ui/Ui.h"
#include "game/world/story/CutSceneManager.h"

namespace game {

void CutSceneSelectDialogUI::Start() {
    _firstOptionButton->onClick.Set(this, &CutSceneSelectDialogUI::OnClickFirstOption);
    _secondOptionButton->onClick.Set(this, &CutSceneSelectDialogUI::OnClickSecondOption);
}

void CutSceneSelectDialogUI::Reset() {
    _firstOccupied = false;
    _firstNextOrder = _secondNextOrder = -1;
    _firstOptionButton->GetNode().SetActive(false);
    _secondOptionButton->GetNode().SetActive(false);
}

void CutSceneSelectDialogUI::Setup(const CutSceneInfo::Info& sequence) {
    // The exchange returns the old flag, so the first call after Reset fills the first slot and a
    // later one the second.
    const bool isSecond = std::exchange(_firstOccupied, true);
    (isSecond ? _secondNextOrder : _firstNextOrder) = sequence.next_order;
    (isSecond ? _secondText : _firstText)->SetText(Localization::Get(sequence.dialog_key));
    (isSecond ? _secondOptionButton : _firstOptionButton)->GetNode().SetActive(true);
}

void CutSceneSelectDialogUI::Choose(int nextOrder) {
    // Cleared first, because the chosen shot may open another choice.
    SetActive(false);
    // The target survives this, since nextOrder is a copy of the field.
    Reset();
    CutSceneManager::Instance()->GoToShot(nextOrder);
}

}  // namespace game
