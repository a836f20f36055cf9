#pragma once

#include "game/player/listeners/ShopListener.h"

namespace game {

/// Carries the calls of the player's state to the shop screen and the left side panel. A scene without a shop
/// screen hears nothing.
class PlayerShopListener : public ShopListener {
public:
    void InitShop() override;
    void RefreshLeftSidePanel() override;
    void InitCyclePackage() override;
    void InitDailyFree() override;
    void InitDailyDeal() override;
    void InitMagicCard() override;
    void InitChest() override;
    void RefreshCycle(CyclePackageType type) override;
    void RefreshDailyFree() override;
    void RefreshMagicCard() override;
    void RefreshChest() override;
};

}  // namespace game
