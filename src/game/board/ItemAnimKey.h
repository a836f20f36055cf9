#pragma once

/// The states of an item view's animator. The clips that do not loop end with a custom event that contains "End".
namespace game::ItemAnimKey {

inline constexpr char Idle[] = "Normal";
inline constexpr char ChestOpen[] = "ChestOpen";
inline constexpr char Create[] = "Create";
inline constexpr char CreatedIdle[] = "CreatedIdle";
inline constexpr char Merge[] = "Merge";
inline constexpr char Select[] = "Select";
inline constexpr char Hint[] = "Hint";

}  // namespace game::ItemAnimKey
