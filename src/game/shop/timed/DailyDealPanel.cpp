/*
 * Adds a refresh button to the timed section; a press opens the refresh popup and leaves the deals
 * untouched.
 */
#include "game/shop/timed/DailyDealPanel.h"

#include "engine/ui/Ui.h"
#include "game/shop/timed/TimedPanel.h"
#include "game/ui/UIManager.h"

namespace game {

void DailyDealPanel::Init() {
    TimedPanel::Init();
    _refreshButton->onClick.Set(this, &DailyDealPanel::ShowRefreshPopup);
}

void DailyDealPanel::ShowRefreshPopup() {
    UIManager::Instance()->OpenShopRefreshPopup();
}

}  // namespace game
