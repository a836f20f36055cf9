#pragma once

/// The names of the characters' animations, spelt as in the rigs.
namespace game::SpineConst {

inline constexpr char AnimKey_Idle[] = "IDLE";
inline constexpr char AnimKey_Sit[] = "SIT";
inline constexpr char AnimKey_Happy[] = "01.Happy";
inline constexpr char AnimKey_Sad[] = "02.sad";
inline constexpr char AnimKey_Anger[] = "03.anger";
inline constexpr char AnimKey_Embarrassed[] = "04.embarrassed";
inline constexpr char AnimKey_Surprise[] = "05.surprise";
inline constexpr char AnimKey_Curious[] = "06.curious";

}  // namespace game::SpineConst
