#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "game/core/utils/EnumNames.h"

/// Parsing, rounding and number formats. None of it depends on the locale.
namespace game::ValueUtil {

/// 0 for an empty text. Throws for a malformed one, or one out of range.
int ToInt(std::string_view value);
// These three give 0 for a text that does not parse.
float ToFloat(std::string_view value);
double ToDouble(std::string_view value);
uint8_t ToByte(std::string_view value);
/// True for "True", "TRUE", "T" and "1" alone.
bool ToBool(std::string_view value);

/// ToEnum for an enumeration given as its names.
int ToEnumValue(std::string_view value, const std::vector<NamedValue<int>>& names);
/// Reads a name in any case, a number, or several names with commas between them. Throws for anything else.
template <class T>
T ToEnum(std::string_view value) {
    std::vector<NamedValue<int>> names;
    for (const NamedValue<T>& entry : kEnumNames<T>) names.push_back({static_cast<int>(entry.value), entry.name});
    return static_cast<T>(ToEnumValue(value, names));
}

template <class T>
    requires std::is_enum_v<T>
int ToInt(T value) {
    return static_cast<int>(value);
}
/// Rounds ties to even, or else cuts towards zero.
int ToInt(float _value, bool _isRound);
/// Rounds ties to even and holds the result within the range of an int.
int ToSec(double _value);
int ToSec(int64_t _value);

/// 0.257 gives 25.
int GetPercent_Func(float _value);
/// Without a percent sign.
std::string GetPercentStr_Func(float _value, int _pointNumber);
/// "1,234.50", with up to four decimals.
std::string ToString_Func(float _value, int _pointNumber);
/// "12,345"
std::string ToString_Func(int _value);
/// Two decimals below 1, one below 10, none from there on.
std::string ToString_Second_Func(float _value);
/// Pads the digits with leading zeros.
std::string ToString_Fill_Func(int _value, int _fillZero);

}  // namespace game::ValueUtil
