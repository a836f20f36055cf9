/*
 * Holds the name of the item icon prefab as a constant.
 */
#pragma once

namespace game::PrefabPath {

inline constexpr char ItemIcon[] = "Item_Icon";

}  // namespace game::PrefabPath
