/*
 * Reads the game's packed table files for tests, unpacks each one once per process, and loads
 * Metadata from them before GameDefine is set up.
 */
#include "tests/support/RealTables.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>

#include "game/data/GameDefine.h"
#include "game/data/Metadata.h"
#include "game/data/reader/CSVReader.h"

namespace game {

TableRows RealRows(const std::string& table) {
    static std::map<std::string, TableRows> unpacked;
    // Only the first request for a table reads its file; later ones are served from the map.
    if (!unpacked.contains(table)) {
        std::ifstream file(std::filesystem::path(QUINDLEBROOK_ASSET_DIR) / CSVReader::AddressOf(table));
        const std::string text(std::istreambuf_iterator<char>(file), {});
        unpacked.emplace(table, CSVReader::Unpack(table, text, CSVReader::BuildKey()));
    }
    return unpacked.at(table);
}

void LoadRealTables() {
    Metadata::LoadNow(RealRows);
    GameDefine::SetDefineTableData();
}

}  // namespace game
