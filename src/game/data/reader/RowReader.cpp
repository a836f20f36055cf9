/*
 * Holds the strict side of reading a row: a missing column, a non-integer or a malformed item
 * stack ends in Fail, which throws a TableError with the table, row and column. The typed getters
 * fetch their cell through Raw, so they share its check for a missing column.
 */
#include "game/data/reader/RowReader.h"

#include <fmt/format.h>

#include "game/core/Debug.h"
#include "game/data/ItemStack.h"

namespace game {

const std::string& RowReader::Raw(std::string_view column) const {
    const auto cell = m_cells.find(column);
    if (cell == m_cells.end()) Fail(column, "is missing");
    return cell->second;
}

int RowReader::StrictInt(std::string_view column) const {
    const auto value = Cells::TryParseInt(Raw(column));
    if (!value) Fail(column, "is not an integer");
    return *value;
}

std::vector<std::string> RowReader::ItemStacks(std::string_view column) const {
    auto texts = Texts(column);
    for (const std::string& text : texts) {
        // The texts are only checked and are returned unparsed. A cell that is empty or "-1" has
        // no entries and passes.
        if (!ItemStack::TryParse(text)) Fail(column, fmt::format("\"{}\" is not of the form item_count", text));
    }
    return texts;
}

void RowReader::Fail(std::string_view column, std::string_view problem) const {
    throw TableError(fmt::format("Table {}, row {}, column {}: {}", m_table, m_index, column, problem));
}

void RowReader::LogRepeatedKey(int key) const {
    Debug::LogError(fmt::format("already exist data, key: {}, i: {}", key, m_index));
}

}  // namespace game
