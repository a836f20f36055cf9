#pragma once

#include "game/core/Prelude.h"

namespace game {

class Item;

/// Builds an item view's timer overlays, hidden, below a node of a cell's size, and assigns the view's fields for them.
void AddItemOverlays(Item& item, Node& parent);

}  // namespace game
