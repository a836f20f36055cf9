#pragma once

#include <optional>
#include <string>
#include <vector>

#include "game/data/BaseInfo.h"

namespace game {

/// The game's tunable values by name. A value is an integer, a list of two or more integers, or else a text.
class DefineInfo : public BaseInfo {
public:
    DefineInfo() : BaseInfo("Define", FirstRow::Data) {}
    void ClearDatas() override;

    /// -1 when the key holds no integer.
    int GetValue(const std::string& key) const;
    /// Reads a decimal text or an integer; -1 otherwise.
    float GetFloat(const std::string& key) const;
    std::string GetStringValue(const std::string& key) const;
    /// Empty when the key holds no list; a single number is never a list.
    std::vector<int> GetValueArr(const std::string& key) const;
    /// Reads a text of the form "2024-05-31" or "2024-05-31 18:30:00".
    std::optional<DateTime> GetDateTimeValue(const std::string& key) const;

    OrderedMap<std::string, int> defineDatas;
    OrderedMap<std::string, std::vector<int>> defineArrDatas;
    OrderedMap<std::string, std::string> defineStrDatas;

private:
    void ParseRow(const RowReader& row) override;
};

}  // namespace game
