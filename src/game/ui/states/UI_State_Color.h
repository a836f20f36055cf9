#pragma once

#include "game/ui/states/UI_State_Base.h"

namespace game {

struct SerializableStateColorClass {
    eStateList StateIndex;
    Color StateColor;
};

/// Colours its node's image and text by state.
class UI_State_Color : public UI_State_Base {
public:
    void ChangeState(eStateList State) override;

    std::vector<SerializableStateColorClass> UI_Color;
};

}  // namespace game
