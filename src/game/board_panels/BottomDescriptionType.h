#pragma once

namespace game {

/// What the bottom panel shows. Dusty items and bubbles are shown as Normal; their own two values draw nothing.
enum class BottomDescriptionType : int {
    None = 0,
    Normal = 1,
    Chest = 2,
    Dust = 3,
    Bubble = 4,
    CookIdle = 5,
    CookReady = 6,
    Cooking = 7,
    CookComplete = 8,
};

}  // namespace game
