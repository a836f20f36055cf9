/*
 * Turns text into numbers and enumeration values, and numbers into text. The readers share Parse,
 * which gives nothing on failure; its callers turn that into 0, an exception or a search by name.
 * Rounding and cutting to int end in ToSec, which holds the result in range, and the formats with
 * commas go through Grouped.
 */
#include "game/core/utils/ValueUtil.h"

#include <charconv>
#include <climits>
#include <ranges>
#include "engine/base/TextFile.h"

namespace game::ValueUtil {
namespace {

constexpr int kMaxDecimals = 4;
constexpr int kGroupSize = 3;

template <class Number>
std::optional<Number> Parse(std::string_view text) {
    text = engine::TrimBlanks(text);
    // from_chars takes no plus sign, so it is cut off; "+-5" keeps it and fails instead of reading
    // as -5.
    if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
    Number number{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    // Stopping early is a failure too: "12a" gives nothing, and neither does "300" for a uint8_t.
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return number;
}

bool EqualIgnoringCase(std::string_view a, std::string_view b) {
    const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c; };
    return std::ranges::equal(a, b, {}, lower, lower);
}

std::string Grouped(double value, int decimals) {
    if (!std::isfinite(value)) return fmt::format("{}", value);
    const double scale = std::pow(10.0, decimals);
    const double rounded = std::round(std::abs(value) * scale) / scale;
    std::string text = fmt::format("{:.{}f}", rounded, decimals);
    const int wholeDigits = static_cast<int>(std::min(text.find('.'), text.size()));
    // Working from the right keeps the remaining positions valid: "1234.50" has four whole digits,
    // so its comma goes in at 1.
    for (int at = wholeDigits - kGroupSize; at > 0; at -= kGroupSize) text.insert(at, ",");
    // The sign returns only if something is left after rounding: -0.001 with two decimals gives
    // "0.00".
    return value < 0 && rounded > 0 ? "-" + text : text;
}

}  // namespace

int ToInt(std::string_view value) {
    if (value.empty()) return 0;
    if (const auto number = Parse<int>(value)) return *number;
    throw std::invalid_argument(fmt::format("\"{}\" is not a 32-bit integer", value));
}

float ToFloat(std::string_view value) {
    return Parse<float>(value).value_or(0);
}

double ToDouble(std::string_view value) {
    return Parse<double>(value).value_or(0);
}

uint8_t ToByte(std::string_view value) {
    return Parse<uint8_t>(value).value_or(0);
}

bool ToBool(std::string_view value) {
    return value == "True" || value == "TRUE" || value == "T" || value == "1";
}

int ToEnumValue(std::string_view value, const std::vector<NamedValue<int>>& names) {
    if (const auto number = Parse<int>(value)) return *number;
    const size_t comma = value.find(',');
    const std::string_view first = engine::TrimBlanks(value.substr(0, comma));
    const auto found =
        std::ranges::find_if(names, [&](const auto& entry) { return EqualIgnoringCase(entry.name, first); });
    if (found == names.end()) throw std::invalid_argument(fmt::format("\"{}\" names no value", first));
    // The rest is read the same way and its bits are joined in: with A as 1 and B as 4, "a, B"
    // gives 5.
    return comma == std::string_view::npos ? found->value : found->value | ToEnumValue(value.substr(comma + 1), names);
}

int ToInt(float _value, bool _isRound) {
    return ToSec(static_cast<double>(_isRound ? _value : std::trunc(_value)));
}

int ToSec(double _value) {
    // NaN would pass through the clamp, and converting it to int is undefined.
    if (std::isnan(_value)) return INT_MIN;
    return static_cast<int>(std::clamp<double>(std::nearbyint(_value), INT_MIN, INT_MAX));
}

int ToSec(int64_t _value) {
    return static_cast<int>(std::clamp<int64_t>(_value, INT_MIN, INT_MAX));
}

int GetPercent_Func(float _value) {
    return ToInt(_value * 100, false);
}

std::string GetPercentStr_Func(float _value, int _pointNumber) {
    return ToString_Func(_value * 100, _pointNumber);
}

std::string ToString_Func(float _value, int _pointNumber) {
    return Grouped(_value, std::clamp(_pointNumber, 0, kMaxDecimals));
}

std::string ToString_Func(int _value) {
    return Grouped(_value, 0);
}

std::string ToString_Second_Func(float _value) {
    // The unrounded value decides, so 9.96 shows as "10.0" and not as "10".
    if (_value < 1) return ToString_Func(_value, 2);
    return ToString_Func(_value, _value < 10 ? 1 : 0);
}

std::string ToString_Fill_Func(int _value, int _fillZero) {
    // Widening first keeps abs from overflowing on INT_MIN. The width counts digits alone: -5 with
    // 3 gives "-005".
    return fmt::format("{}{:0{}}", _value < 0 ? "-" : "", std::abs(int64_t{_value}), std::max(_fillZero, 1));
}

}  // namespace game::ValueUtil
