#pragma once

#include "game/shop/timed/MagicCardItem.h"
#include "game/shop/timed/TimedPanel.h"

namespace game {

/// The section of the magic cards.
class MagicCardPanel : public TimedPanel<MagicCardItem> {
public:
    MagicCardPanel() : TimedPanel(TimerType::Shop_MagicCard) {}
};

}  // namespace game
