#pragma once

#include "game/shop/timed/DailyDealItem.h"
#include "game/shop/timed/TimedPanel.h"

namespace game {

/// The section of the deals, which the player can also have drawn anew.
class DailyDealPanel : public TimedPanel<DailyDealItem> {
public:
    DailyDealPanel() : TimedPanel(TimerType::Shop_DailyDeal) {}
    void Init() override;
    void ShowRefreshPopup();

    Ref<Button> _refreshButton;
};

}  // namespace game
