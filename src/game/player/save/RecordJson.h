#pragma once

#include <string>

namespace game {

/// The record as JSON without white space: one member per stored field (see RecordFields.h).
template <class Record>
std::string RecordToJson(const Record& record);

/// Members that are missing or null keep their defaults and unknown ones are skipped. Throws SaveFormatError for
/// anything that does not fit its field.
template <class Record>
Record RecordFromJson(const std::string& text);

}  // namespace game
