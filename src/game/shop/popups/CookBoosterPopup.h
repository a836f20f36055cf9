#pragma once

#include "engine/ui/UiFwd.h"
#include "game/ui/BaseUI.h"

namespace game {

/// Explains the cooking boosts. It sells nothing.
class CookBoosterPopup : public BaseUI {
public:
    Ref<Button> _closeButton, _bgButton;

protected:
    void Start() override;
};

}  // namespace game
