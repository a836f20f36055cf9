#pragma once

#include <optional>

#include "engine/render/DrawList.h"
#include "engine/text/Font.h"
#include "game/ui/states/UI_State_Base.h"

namespace game {

/// How a thing is drawn: a text takes the font material, a picture the rest.
struct UIMaterial {
    Ptr<const FontMaterial> font;
    float grey = 0;
    Blend blend = Blend::Normal;
};

struct SerializableStateMaterialClass {
    eStateList StateIndex;
    std::optional<UIMaterial> StateMaterial;
};

/// Sets the material of its node's image, sprite renderer and text by state. Entries without one are passed over.
class UI_State_Material : public UI_State_Base {
public:
    void ChangeState(eStateList State) override;

    std::vector<SerializableStateMaterialClass> Material;
};

}  // namespace game
