// Defined here rather than in the support library, which also serves test programs that know nothing of the tables.
#pragma once

#include <fstream>
#include <iterator>
#include <map>
#include <string>

#include "engine/assets/Assets.h"
#include "game/data/GameDefine.h"
#include "game/data/Metadata.h"
#include "game/data/reader/CSVReader.h"

namespace game {

/// The rows of one of the game's packed tables, for a test that wants to change some before loading them.
inline TableRows RealRows(const std::string& table) {
    static std::map<std::string, TableRows> unpacked;
    if (!unpacked.contains(table)) {
        std::ifstream file(Assets::Folder() / CSVReader::AddressOf(table));
        const std::string text(std::istreambuf_iterator<char>(file), {});
        unpacked.emplace(table, CSVReader::Unpack(table, text, CSVReader::BuildKey()));
    }
    return unpacked.at(table);
}

/// Fills Metadata and GameDefine from the game's packed tables, within the call and with or without an engine.
inline void LoadRealTables() {
    Metadata::LoadNow(RealRows);
    GameDefine::SetDefineTableData();
}

}  // namespace game
