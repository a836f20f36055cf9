#pragma once

namespace game {

/// The buttons of a message popup. The two kinds with two buttons behave alike.
enum class CommonPopupType : int { OneButton = 0, TwoButton = 1, Caution_TwoButton = 2 };

}  // namespace game
