#pragma once

#include "engine/ui/UiFwd.h"
#include "game/core/Prelude.h"

namespace game {

class DataStack_InGame;

/// The button below the board that leads back to the world.
class Bottom_HomeButtonManage : public Component {
public:
    void Init();
    /// Does nothing during the tutorial steps whose hole uncovers the button.
    void OnButton_HomeButton();

    Ref<Button> m_pButton_HomeButton;

private:
    Shared<DataStack_InGame> m_pData;
};

}  // namespace game
