#pragma once

#include <string>
#include <utility>
#include <vector>

#include "game/core/Prelude.h"
#include "game/data/reader/TableRows.h"

namespace game {

class RowReader;

/// The base of every design table: walks the rows of its asset and lets the table turn each into a record.
///
/// "No value" reads as -1 in an integer field, as "-1" in a text field and as an empty list in a list field (a cell
/// that holds anything has at least one entry). Records keep their address until the table is cleared.
class BaseInfo {
public:
    /// The base of every record.
    struct BaseDataInfo {
        int key = -1;
    };

    /// What the first row of an asset holds.
    enum class FirstRow { Description, Data };

    BaseInfo(const BaseInfo&) = delete;
    BaseInfo& operator=(const BaseInfo&) = delete;
    virtual ~BaseInfo() = default;

    /// Adds the rows to the table. False only when there is no list at all; throws TableError on bad data.
    bool Parsing(const TableRows& rows);
    /// Empties the table and everything derived from it.
    virtual void ClearDatas() = 0;

    const std::string& AssetName() const { return m_assetName; }

protected:
    explicit BaseInfo(std::string assetName, FirstRow firstRow = FirstRow::Description)
        : m_assetName(std::move(assetName)), m_firstRow(firstRow) {}

    virtual void ParseRow(const RowReader& row) = 0;

private:
    std::string m_assetName;
    FirstRow m_firstRow;
};

/// What a text field holds when its cell is empty.
inline constexpr char kNoText[] = "-1";

}  // namespace game
