#pragma once

#include "game/ui/states/UI_State_Base.h"

namespace game {

struct SerializableStateTweenClass {
    eStateList StateIndex;
    bool StateTwinActive;
};

/// Marks a node whose motion is driven by code: a group lists it, and no state changes it.
class UI_State_Tween : public UI_State_Base {
public:
    void ChangeState(eStateList /*State*/) override {}
};

}  // namespace game
