/*
 * Runs a popup that sends the player back to the board. Its buttons are bound once in Awake, and
 * each showing moves it behind its siblings in order.
 */
#include "game/shop/popups/NotEnoughGoldPopup.h"

#include "engine/ui/Ui.h"
#include "game/ui/BaseUI.h"
#include "game/ui/CommonUIHelper.h"
#include "game/ui/DataStack_InGame.h"

namespace game {

void NotEnoughGoldPopup::Awake() {
    BaseUI::Awake();
    _goToIngameButton->onClick.Set(this, &NotEnoughGoldPopup::GoToIngame);
    CloseWith({_closeButton, _bgButton});
}

void NotEnoughGoldPopup::OnActive() {
    BaseUI::OnActive();
    GetNode().SetAsLastSibling();
}

void NotEnoughGoldPopup::GoToIngame() {
    DataStack_InGame::Current()->ChangeGameView(true);
    // The quest popup must go as well, or it would stay open over the board.
    CommonUIHelper::Instance()->CloseOutGameQuestPopup();
    SetActive(false);
}

}  // namespace game
