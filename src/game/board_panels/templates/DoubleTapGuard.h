#pragma once

#include "engine/ui/UiFwd.h"
#include "game/core/Prelude.h"

namespace game {

/// Lets the buttons below its node rest for a moment after one was tapped. Where one action's button gives way to the
/// next one's, the second half of a double tap would otherwise sell or pay for something that the player never saw.
class DoubleTapGuard : public Component {
public:
    void Guard(Button& button);

private:
    Task<> Rest();
};

}  // namespace game
