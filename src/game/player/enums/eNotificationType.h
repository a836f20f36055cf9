#pragma once

namespace game {

/// The kinds of local reminder.
enum class eNotificationType : int {
    eNotificationType_Daily_Morning = 10,
    eNotificationType_Daily_Noon = 20,
    eNotificationType_Daily_Evening = 30,
    eNotificationType_Generator = 100,
    eNotificationType_Cooker = 200,
    eNotificationType_Energy_MaxCharge = 500,
};

}  // namespace game
