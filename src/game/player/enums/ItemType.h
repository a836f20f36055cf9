#pragma once

namespace game {

/// Decides how an item answers taps and drops.
enum class ItemType : int {
    Normal = 0,
    Recharge = 1,
    Self_Recharge = 2,
    RechargeBoth = 3,
    Dispose = 4,
    Chest = 5,
    Tab_Reward = 6,
    Cooker = 7,
    Special = 8,
};

}  // namespace game
