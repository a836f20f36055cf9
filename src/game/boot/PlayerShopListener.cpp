/*
 * Passes changes in the player's shop data on to the screen that displays them. Each call fetches
 * the shop from the UI manager again, so no reference outlives a scene change, and a missing shop
 * turns the call into nothing. The UI manager itself has to exist.
 */
#include "game/boot/PlayerShopListener.h"

#include "game/player/enums/CyclePackageType.h"
#include "game/shop/screen/ShopManage.h"
#include "game/ui/UIManager.h"

namespace game {

// Goes through the manager, whose InitShop is also what the scene calls at its start; the calls
// for single sections go to the shop directly.
void PlayerShopListener::InitShop() {
    if (UIManager::Instance()->Shop) UIManager::Instance()->InitShop();
}

// The panel does not belong to the shop, so it is refreshed even when there is none.
void PlayerShopListener::RefreshLeftSidePanel() {
    UIManager::Instance()->RefreshLeftSidePanel();
}

void PlayerShopListener::InitCyclePackage() {
    if (const auto shop = UIManager::Instance()->Shop) shop->InitCyclePackage();
}

void PlayerShopListener::InitDailyFree() {
    if (const auto shop = UIManager::Instance()->Shop) shop->InitDailyFree();
}

void PlayerShopListener::InitDailyDeal() {
    if (const auto shop = UIManager::Instance()->Shop) shop->InitDailyDeal();
}

void PlayerShopListener::InitMagicCard() {
    if (const auto shop = UIManager::Instance()->Shop) shop->InitMagicCard();
}

void PlayerShopListener::InitChest() {
    if (const auto shop = UIManager::Instance()->Shop) shop->InitChest();
}

void PlayerShopListener::RefreshCycle(CyclePackageType type) {
    if (const auto shop = UIManager::Instance()->Shop) shop->RefreshCycle(type);
}

void PlayerShopListener::RefreshDailyFree() {
    if (const auto shop = UIManager::Instance()->Shop) shop->RefreshDailyFree();
}

void PlayerShopListener::RefreshMagicCard() {
    if (const auto shop = UIManager::Instance()->Shop) shop->RefreshMagicCard();
}

void PlayerShopListener::RefreshChest() {
    if (const auto shop = UIManager::Instance()->Shop) shop->RefreshChest();
}

}  // namespace game
