#pragma once

#include "game/shop/timed/DailyFreeItem.h"
#include "game/shop/timed/TimedPanel.h"

namespace game {

/// The section of the daily gifts.
class DailyFreePanel : public TimedPanel<DailyFreeItem> {
public:
    DailyFreePanel() : TimedPanel(TimerType::Shop_DailyFree) {}
    // The centres of the first cell and of its button, in the world.
    Vec3 GetFirstProductPos() const { return _items.at(0)->GetNode().WorldCenter(); }
    Vec3 GetClaimButtonPos() const { return _items.at(0)->GetClaimButtonPos(); }

    bool OffersTutorialGift() const { return _items.at(0)->OffersTutorialGift(); }
};

}  // namespace game
