#pragma once

#include <string>

#include "game/data/reader/TableRows.h"

namespace game {

/// The rows of one of the game's packed tables, for a test that wants to change some before loading them.
TableRows RealRows(const std::string& table);

/// Fills Metadata and GameDefine from the game's packed tables, within the call and with or without an engine.
void LoadRealTables();

}  // namespace game
