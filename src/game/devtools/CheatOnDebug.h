#pragma once

#include "game/core/Prelude.h"

namespace game::devtools {

/// Marks an object that exists only for cheating in a development build.
class CheatOnDebug : public Component {};

}  // namespace game::devtools
