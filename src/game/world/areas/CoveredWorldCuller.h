#pragma once

#include "game/core/Prelude.h"

namespace game {

/// Spares the world's camera its drawing while the board covers the whole screen. It sits on the camera's node.
class CoveredWorldCuller : public Component {
protected:
    void LateUpdate() override;
};

}  // namespace game
