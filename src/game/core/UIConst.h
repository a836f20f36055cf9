#pragma once

namespace game::UIConst {

/// The animator state that an animated popup plays to close.
inline constexpr char Anim_Close[] = "Popup_End";

}  // namespace game::UIConst
