/*
 * Keeps the popup from being closed before its animation has ended. Enabling locks the background
 * button, the animation's end event unlocks it, and a click then runs Close, which reports Cooker4
 * if that step is due and deactivates the node.
 */
#include "game/orders/tutorial/CookerTutorialPopup.h"

#include "engine/ui/Ui.h"
#include "game/player/InfoManager.h"
#include "game/ui/AnimationEvent.h"
#include "game/ui/CommonUIHelper.h"
#include "game/ui/OpenPopupMark.h"

namespace game {

void CookerTutorialPopup::Start() {
    _animationEvent->CustomAnimationEventHandler.Add(this, &CookerTutorialPopup::OnCustomAnimationEvent);
    _bgButton->onClick.Add(this, &CookerTutorialPopup::Close);
}

void CookerTutorialPopup::OnEnable() {
    // Locked anew at each opening, because the end event of an earlier showing left the button
    // usable.
    _bgButton->SetInteractable(false);
    GetNode().GetOrAdd<OpenPopupMark>().SetOpen(true);
}

void CookerTutorialPopup::OnDisable() {
    GetNode().GetOrAdd<OpenPopupMark>().SetOpen(false);
}

void CookerTutorialPopup::OnCustomAnimationEvent(const std::string& eventName) {
    if (eventName == kEndEvent) _bgButton->SetInteractable(true);
}

void CookerTutorialPopup::Close() {
    // Item information opens this popup too, at any time.
    if (InfoManager::Instance()->UserData->IsTutorialDue(TutorialType::Cooker3, TutorialType::Cooker4))
        CommonUIHelper::Instance()->OnCheckTutorialUserAction(TutorialType::Cooker4);
    GetNode().SetActive(false);
}

}  // namespace game
