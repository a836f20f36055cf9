/*
 * Hands each row after the description, if there is one, to the table's ParseRow in order.
 */
#include "game/data/BaseInfo.h"

#include "game/data/reader/RowReader.h"

namespace game {

bool BaseInfo::Parsing(const TableRows& rows) {
    if (!rows) return false;
    for (int index = m_firstRow == FirstRow::Data ? 0 : 1; index < std::ssize(*rows); ++index) {
        ParseRow(RowReader(m_assetName, index, rows->at(index)));
    }
    return true;
}

}  // namespace game
