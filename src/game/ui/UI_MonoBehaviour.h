#pragma once

#include "engine/ui/UiFwd.h"
#include "game/core/Prelude.h"

namespace game {

/// The plain base of the HUD's and the board's view components.
class UI_MonoBehaviour : public Component {
public:
    /// Templates assign the fields, so nothing is left to look up here.
    void AssignInspector() {}
};

}  // namespace game
