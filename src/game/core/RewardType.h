#pragma once

namespace game {

/// What a reward grants. The numbers are stored in tables and saves.
enum class RewardType : int {
    None = 0,
    EXP = 1,
    Jewel = 2,
    Gold = 3,
    Energy = 4,
    Infinite_Energy = 5,
    Time_Skip_Recharge = 6,
    Time_Skip_Cooking = 7,
    Item = 8,
    Inventory_Slot_Unlock = 9,
    Character_Employee = 200,
    Star = 500,
    Seasonpass_Exp = 900,
};

}  // namespace game
