#pragma once

#include <functional>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace game {

/// One row of a table: column name to cell text.
using TableRow = std::map<std::string, std::string, std::less<>>;

/// The rows of a table in file order; no value when the asset holds no list at all.
using TableRows = std::optional<std::vector<TableRow>>;

/// A table that cannot be loaded. The message names the table and, where known, the row and column.
class TableError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace game
