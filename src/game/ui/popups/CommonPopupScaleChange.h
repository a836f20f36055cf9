#pragma once

#include "game/core/Prelude.h"

namespace game {

/// Enlarges a popup on a screen larger than the one it was laid out for; it never shrinks one.
class CommonPopupScaleChange : public Component {
public:
    static float ScaleFor(Vec2 screenSize);

protected:
    void Start() override;
};

}  // namespace game
