#pragma once

#include "game/ui/states/UI_State_Base.h"

namespace game {

struct SerializableStateActiveClass {
    eStateList StateIndex;
    bool StateActive;
};

/// Switches its node on or off by state.
class UI_State_Active : public UI_State_Base {
public:
    void ChangeState(eStateList State) override;

    std::vector<SerializableStateActiveClass> UI_Active;
};

}  // namespace game
