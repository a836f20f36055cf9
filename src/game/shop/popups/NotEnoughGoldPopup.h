#pragma once

#include "engine/ui/UiFwd.h"
#include "game/ui/BaseUI.h"

namespace game {

/// Says that a housing quest costs more gold than the player has, and leads to the board, where gold is earned.
class NotEnoughGoldPopup : public BaseUI {
public:
    void OnActive() override;
    void GoToIngame();

    Ref<Button> _goToIngameButton, _closeButton, _bgButton;

protected:
    void Awake() override;
};

}  // namespace game
