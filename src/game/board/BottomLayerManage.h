#pragma once

#include "game/core/Prelude.h"

namespace game {

/// Marks the layer whose children are the cells' background images, in slot order.
class BottomLayerManage : public Component {};

}  // namespace game
