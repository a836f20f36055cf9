/*
 * Gives each kind of countdown its own number, from 0 to 16 without gaps; TimerManager holds at
 * most one timer for each.
 */
#pragma once

namespace game {

/// The key of a TimerManager countdown.
enum class TimerType : int {
    Energy_Recharge = 0,
    Energy_Infinite = 1,
    Board = 2,
    Shop_ADRemove = 3,
    Shop_Cycle_Daily = 4,
    Shop_Cycle_Weekly = 5,
    Shop_Cycle_Monthly = 6,
    Shop_DailyFree = 7,
    Shop_DailyDeal = 8,
    Shop_MagicCard = 9,
    Shop_Chest = 10,
    Shop_Newdeal = 11,
    Shop_6Hour = 12,
    Shop_24Hour = 13,
    Shop_Week = 14,
    Shop_Month = 15,
    NewDay = 16,
};

}  // namespace game
