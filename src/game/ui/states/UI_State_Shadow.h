#pragma once

#include "game/ui/states/UI_State_Base.h"

namespace game {

struct SerializableStateShadowClass {
    eStateList StateIndex;
    Color StateColor;
};

/// Colours its node's Shadow effect by state.
class UI_State_Shadow : public UI_State_Base {
public:
    void ChangeState(eStateList State) override;

    std::vector<SerializableStateShadowClass> UI_Shadow;
};

}  // namespace game
