#pragma once

#include "game/core/Prelude.h"

namespace game {

/// Marks the badge of a generator's extra charges. The item view draws the badge itself.
class ItemSlot_ExtraRechargeDescriptions : public Component {};

}  // namespace game
