#pragma once

#include <string>

#include "game/core/Prelude.h"
#include "game/ui/kit/Style.h"

namespace game {

class ItemIconManage;

/// The template "Item_Icon". It is 140 square, and its picture follows any other size.
void BuildItemIcon(Node& root);
/// An icon cell as a part of another template. It shows nothing until its Init.
ItemIconManage& AddItemIcon(Node& parent, std::string name, kit::Box box);

}  // namespace game
