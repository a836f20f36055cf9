#pragma once

namespace game {

/// The layout of the HUD: that of the world view or that of the board view.
enum class UIType : int { OutGame = 0, InGame = 1 };

}  // namespace game
