/*
 * Turns a packed table asset into rows: the text is loaded by its address, deciphered, parsed as
 * JSON and copied object by object into string maps. The helpers throw std::invalid_argument
 * without knowing which table they work on, and Unpack rethrows that as a TableError with the
 * table's name. FishKey has to hold the packing key before Read is called, since Read passes it on
 * as it stands.
 */
#include "game/data/reader/CSVReader.h"

#include <fmt/format.h>

#include <nlohmann/json.hpp>

#include "engine/assets/Assets.h"
#include "game/data/reader/Blowfish.h"

namespace game {
namespace {

TableRow RowOf(const nlohmann::json& object) {
    if (!object.is_object()) throw std::invalid_argument("a row is not an object");
    TableRow row;
    for (const auto& [column, cell] : object.items()) {
        if (!cell.is_string() && !cell.is_null())
            throw std::invalid_argument("a cell of column " + column + " is not a text");
        row.emplace(column, cell.is_null() ? "" : cell.get<std::string>());
    }
    return row;
}

TableRows RowsOf(const std::string& text) {
    // With exceptions off, a failed parse gives a discarded value, which is neither null nor an
    // array and so ends in the throw below. A literal null means no value, while [] gives an empty
    // list of rows.
    const auto document = nlohmann::json::parse(text, nullptr, /*allow_exceptions=*/false);
    if (document.is_null()) return std::nullopt;
    if (!document.is_array()) throw std::invalid_argument("it is damaged, or was packed with another key");
    std::vector<TableRow> rows;
    for (const auto& object : document) rows.push_back(RowOf(object));
    return rows;
}

[[noreturn]] void Fail(const std::string& table, std::string_view problem) {
    throw TableError(fmt::format("Table {} cannot be read: {}", table, problem));
}

}  // namespace

std::string CSVReader::BuildKey() {
    return QUINDLEBROOK_TABLE_KEY;
}

TableRows CSVReader::Read(const std::string& table) {
    const auto asset = engine::Assets::LoadText(AddressOf(table));
    if (!asset) Fail(table, "its asset is missing");
    return Unpack(table, asset->text, FishKey);
}

TableRows CSVReader::Unpack(const std::string& table, std::string_view assetText, std::string_view key) {
    try {
        return RowsOf(Blowfish(key).Decipher(assetText));
    } catch (const std::invalid_argument& error) {
        Fail(table, error.what());
    }
}

}  // namespace game
