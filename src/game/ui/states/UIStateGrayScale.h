#pragma once

#include "game/ui/states/UI_State_Base.h"

namespace game {

/// Turns its node's graphic grey in the Disable state.
class UIStateGrayScale : public UI_State_Base {
public:
    void ChangeState(eStateList State) override;

    /// From 0, full colour, to 1, shades of grey.
    float effectFactor = 1;
};

}  // namespace game
