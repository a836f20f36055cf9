#pragma once

namespace game {

/// The state of a cooking tool: empty, holding ingredients, cooking, or holding a finished dish.
enum class CookProgress : int {
    Idle = 0,
    Ready = 1,
    Cooking = 2,
    Complete = 3,
};

}  // namespace game
