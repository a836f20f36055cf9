#pragma once

#include "engine/render/Sprite.h"
#include "game/ui/states/UI_State_Base.h"

namespace game {

struct SerializableStateSpriteClass {
    eStateList StateIndex;
    Sprite StateImage;
};

/// Sets the sprite of its node's image and sprite renderer by state.
class UI_State_Sprite : public UI_State_Base {
public:
    void ChangeState(eStateList State) override;

    std::vector<SerializableStateSpriteClass> UI_Image;
};

}  // namespace game
