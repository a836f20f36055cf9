#pragma once

namespace game {

/// What a tap on the selected cell does. Self-producers and special items act without taps, so theirs only explain.
enum class ClickType : int {
    Explain = 0,
    Recharge = 1,
    SelfRecharge = 2,
    Dispose = 3,
    Chest = 4,
    TapReward = 5,
    Cooker = 6,
    Special = 7,
};

}  // namespace game
