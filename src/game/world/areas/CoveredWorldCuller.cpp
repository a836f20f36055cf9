#include "game/world/areas/CoveredWorldCuller.h"

#include "engine/render/Camera.h"
#include "engine/ui/CanvasGroup.h"
#include "game/ui/DataStack_InGame.h"

namespace game {

void CoveredWorldCuller::LateUpdate() {
    const Ref<Node> board = DataStack_InGame::Current()->Canvas_Board;
    const Ref<CanvasGroup> fade = board ? board->GetComponent<CanvasGroup>() : nullptr;
    const bool isCovered = fade && board->ActiveInHierarchy() && fade->Alpha() >= 1;
    // Nothing hangs below the camera's own node, and the camera itself stays the main one.
    GetComponent<Camera>()->stage = isCovered ? Ref<Node>(GetNode()) : nullptr;
}

}  // namespace game
