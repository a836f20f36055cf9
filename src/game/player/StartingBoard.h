#pragma once

#include "game/player/records/BoardDataItem.h"

namespace game {

/// A new player's board, as the Define table lays it out. UserData_Board::ApplyData adds the unsaved fields.
Shared<BoardDataItem> MakeStartingBoard();

}  // namespace game
