#pragma once

#include "game/ui/states/UI_State_Base.h"

namespace game {

struct SerializableStateOutlineClass {
    eStateList StateIndex;
    Color StateColor;
};

/// Colours its node's Outline effect by state.
class UI_State_Outline : public UI_State_Base {
public:
    void ChangeState(eStateList State) override;

    std::vector<SerializableStateOutlineClass> UI_Outline;
};

}  // namespace game
