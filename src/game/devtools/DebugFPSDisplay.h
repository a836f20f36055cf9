#pragma once

#include "game/core/SingletonMono.h"

namespace game::devtools {

/// The object that carries the frame-time overlay through all scenes.
class DebugFPSDisplay : public SingletonMono<DebugFPSDisplay> {};

}  // namespace game::devtools
