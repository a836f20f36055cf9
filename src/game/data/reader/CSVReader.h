#pragma once

#include <string>
#include <string_view>

#include "game/data/reader/TableRows.h"

namespace game {

/// Turns a packed table (Base64 of an enciphered JSON array of objects with text values) back into rows.
/// Every failure is a TableError that names the table.
class CSVReader {
public:
    /// The key that this build's tables were packed with.
    static std::string BuildKey();
    static std::string AddressOf(const std::string& table) { return "DataTextAssets/" + table + ".txt"; }

    /// Loads the table from the asset catalogue and deciphers it with FishKey.
    static TableRows Read(const std::string& table);
    static TableRows Unpack(const std::string& table, std::string_view assetText, std::string_view key);

    static inline std::string FishKey;
};

}  // namespace game
