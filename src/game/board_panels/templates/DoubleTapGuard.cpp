/*
 * Turns off ray casts on its node's CanvasGroup for 0.35 seconds after a guarded button is
 * clicked, adding the group if there is none.
 */
#include "game/board_panels/templates/DoubleTapGuard.h"

#include "engine/ui/Ui.h"

namespace game {

void DoubleTapGuard::Guard(Button& button) {
    button.onClick.AddPersistent(this, [this] { Rest().Forget(); });
}

Task<> DoubleTapGuard::Rest() {
    constexpr double kSeconds = 0.35;
    GetNode().GetOrAdd<CanvasGroup>().SetBlocksRaycasts(false);
    co_await Delay(kSeconds);
    GetComponent<CanvasGroup>()->SetBlocksRaycasts(true);
}

}  // namespace game
