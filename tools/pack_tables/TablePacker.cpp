/*
 * Reads CSV text into rows of named cells, and packs such rows as JSON enciphered with Blowfish.
 * The first line that is neither blank nor a comment sets the columns, and later lines must have
 * as many cells. Faults are thrown with the line's number in the source.
 */
#include "tools/pack_tables/TablePacker.h"

#include <fmt/format.h>

#include <nlohmann/json.hpp>
#include <set>
#include <sstream>
#include <stdexcept>

#include "game/data/reader/Blowfish.h"

namespace tools {
namespace {

[[noreturn]] void Fail(int lineNumber, std::string_view problem) {
    throw std::runtime_error(fmt::format("line {}: {}", lineNumber, problem));
}

// Each quote flips the quoted state, and one that reopens right after a closing quote stands for
// itself: "a""b" yields a"b, while "" yields an empty cell. A quoted cell cannot run over a line's
// end, since lines are split first.
std::vector<std::string> SplitLine(std::string_view line, int lineNumber) {
    std::vector<std::string> cells(1);
    bool quoted = false;
    char previous = '\0';
    for (const char c : line) {
        if (c == '"') {
            quoted = !quoted;
            if (quoted && previous == '"') cells.back() += c;
        } else if (c == ',' && !quoted) {
            cells.emplace_back();
        } else {
            cells.back() += c;
        }
        previous = c;
    }
    if (quoted) Fail(lineNumber, "a quote is never closed");
    return cells;
}

}  // namespace

std::vector<game::TableRow> ReadCsv(std::string_view csv) {
    std::istringstream input{std::string(csv)};
    std::vector<std::string> columns;
    std::vector<game::TableRow> rows;
    int lineNumber = 0;
    for (std::string line; std::getline(input, line);) {
        // Counts skipped lines too, so that the number matches the file.
        ++lineNumber;
        if (line.ends_with('\r')) line.pop_back();
        if (line.empty() || line.starts_with('#')) continue;

        const std::vector<std::string> cells = SplitLine(line, lineNumber);
        if (columns.empty()) {
            columns = cells;
            if (std::set(cells.begin(), cells.end()).size() != cells.size())
                Fail(lineNumber, "a column is named twice");
            continue;
        }
        if (cells.size() != columns.size())
            Fail(lineNumber, fmt::format("{} cells for {} columns", cells.size(), columns.size()));
        game::TableRow& row = rows.emplace_back();
        for (std::size_t i = 0; i < cells.size(); ++i) row.emplace(columns.at(i), cells.at(i));
    }
    return rows;
}

std::string PackTable(const std::vector<game::TableRow>& rows, std::string_view key) {
    // Spaces fill the last cipher block. JSON allows them after its end, so they need no removing.
    std::string json = nlohmann::json(rows).dump();
    while (json.size() % game::Blowfish::kBlockSize != 0) json += ' ';
    return game::Blowfish(key).Encipher(json);
}

}  // namespace tools
