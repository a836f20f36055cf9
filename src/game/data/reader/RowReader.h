#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "game/core/Prelude.h"
#include "game/data/reader/Cells.h"
#include "game/data/reader/TableRows.h"

namespace game {

/// Reads the typed cells of one row while its table loads. It knows where it is, so every failure names the table,
/// the row and the column. Reading a column that the row lacks is such a failure.
class RowReader {
public:
    RowReader(std::string_view table, int index, const TableRow& cells)
        : m_table(table), m_index(index), m_cells(cells) {}

    /// The row's position in its asset, from 0.
    int Index() const { return m_index; }
    bool Has(std::string_view column) const { return m_cells.contains(column); }
    const std::string& Raw(std::string_view column) const;

    int Int(std::string_view column) const { return Cells::ParseInt(Raw(column)); }
    /// Fails where Int would give -1 for a bad value.
    int StrictInt(std::string_view column) const;
    float Float(std::string_view column) const { return Cells::ParseFloat(Raw(column)); }
    bool Bool(std::string_view column) const { return Cells::ParseBool(Raw(column)); }
    std::string Text(std::string_view column) const { return Cells::ParseString(Raw(column)); }
    std::vector<int> Ints(std::string_view column) const { return Cells::ParseIntArr(Raw(column)); }
    std::vector<std::string> Texts(std::string_view column) const { return Cells::ParseStringArr(Raw(column)); }
    /// Fails unless every entry is an ItemStack text.
    std::vector<std::string> ItemStacks(std::string_view column) const;
    /// An enumeration that the table writes as a number.
    template <class Enum>
    Enum Number(std::string_view column) const {
        return static_cast<Enum>(Int(column));
    }

    [[noreturn]] void Fail(std::string_view column, std::string_view problem) const;
    /// For tables that skip a repeated key and say so.
    void LogRepeatedKey(int key) const;

    /// Stores a value; fails when the key, which came from `column`, is taken.
    template <class Key, class Value>
    Value& AddUnique(OrderedMap<Key, Value>& map, std::string_view column, const Key& key, Value value) const {
        if (map.Contains(key)) Fail(column, "repeats an earlier row");
        return map.Add(key, std::move(value));
    }

private:
    std::string_view m_table;
    int m_index;
    const TableRow& m_cells;
};

}  // namespace game
