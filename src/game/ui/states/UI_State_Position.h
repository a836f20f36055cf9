#pragma once

#include "game/ui/states/UI_State_Base.h"

namespace game {

struct SerializableStatePositionClass {
    eStateList StateIndex;
    Vec3 StatePosition;
};

/// Sets its node's anchored position by state; z is ignored.
class UI_State_Position : public UI_State_Base {
public:
    void ChangeState(eStateList State) override;

    std::vector<SerializableStatePositionClass> UI_Position;
};

}  // namespace game
