#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "game/data/reader/TableRows.h"

namespace tools {

/// Reads a table's CSV source. The first line names the columns; blank lines and lines that start with "#" are left
/// out; a cell in double quotes may hold commas and doubled quotes. Throws std::runtime_error, naming the line, when
/// a row does not fit the columns.
std::vector<game::TableRow> ReadCsv(std::string_view csv);

/// The asset text that game::CSVReader turns back into these rows.
std::string PackTable(const std::vector<game::TableRow>& rows, std::string_view key);

}  // namespace tools
