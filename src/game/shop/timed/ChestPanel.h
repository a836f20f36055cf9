#pragma once

#include "game/shop/timed/ChestItem.h"
#include "game/shop/timed/TimedPanel.h"

namespace game {

/// The section of the chests.
class ChestPanel : public TimedPanel<ChestItem> {
public:
    ChestPanel() : TimedPanel(TimerType::Shop_Chest) {}
};

}  // namespace game
