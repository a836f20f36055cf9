#pragma once

#include "game/player/enums/CyclePackageType.h"

namespace game {

/// What the player's state asks of the shop screen. Each method stands for the view's method of the same name, and
/// may be called before the screen was set up. The defaults stand for "there is no shop screen".
class ShopListener {
public:
    virtual ~ShopListener() = default;

    // UIManager.
    /// The shop has just opened for this player.
    virtual void InitShop() {}
    virtual void RefreshLeftSidePanel() {}

    // ShopManage: a section began a new period, so its cells are set up again.
    virtual void InitCyclePackage() {}
    virtual void InitDailyFree() {}
    virtual void InitDailyDeal() {}
    virtual void InitMagicCard() {}
    virtual void InitChest() {}

    // ShopManage: a period ended while the game was running.
    virtual void RefreshCycle(CyclePackageType /*type*/) {}
    virtual void RefreshDailyFree() {}
    virtual void RefreshMagicCard() {}
    virtual void RefreshChest() {}
};

}  // namespace game
