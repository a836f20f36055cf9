/*
 * Turns the text of table cells into numbers, flags, names, vectors and lists. The TryParse
 * functions return no value on bad text, and the public scalar parsers put their default in its
 * place. The list parsers mostly share ParseList, which splits the cell, hands each piece to a
 * TryParse function and logs the ones that fail. The two vector parsers work on Split directly and
 * throw on some malformed input, so their callers must expect std::invalid_argument.
 */
#include "game/data/reader/Cells.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <span>
#include <stdexcept>

#include "engine/base/TextFile.h"
#include "game/core/Debug.h"
#include "game/core/RewardType.h"
#include "game/core/utils/EnumNames.h"
#include "game/data/BaseInfo.h"
#include "game/data/CutSceneType.h"

namespace game {

namespace Cells {
namespace {

constexpr NamedValue<RewardType> kRewardTypeNames[] = {
    {RewardType::None, "None"},
    {RewardType::EXP, "EXP"},
    {RewardType::Jewel, "Jewel"},
    {RewardType::Gold, "Gold"},
    {RewardType::Energy, "Energy"},
    {RewardType::Infinite_Energy, "Infinite_Energy"},
    {RewardType::Time_Skip_Recharge, "Time_Skip_Recharge"},
    {RewardType::Time_Skip_Cooking, "Time_Skip_Cooking"},
    {RewardType::Item, "Item"},
    {RewardType::Inventory_Slot_Unlock, "Inventory_Slot_Unlock"},
    {RewardType::Character_Employee, "Character_Employee"},
    {RewardType::Star, "Star"},
    {RewardType::Seasonpass_Exp, "Seasonpass_Exp"},
};

constexpr NamedValue<CutSceneType> kCutSceneTypeNames[] = {
    {CutSceneType::Dialog, "Dialog"},
    {CutSceneType::Emoji, "Emoji"},
    {CutSceneType::OutBubble_Left, "OutBubble_Left"},
    {CutSceneType::OutBubble_Right, "OutBubble_Right"},
    {CutSceneType::OutBubble_Center, "OutBubble_Center"},
    {CutSceneType::Selection, "Selection"},
    {CutSceneType::CameraEffect, "CameraEffect"},
    {CutSceneType::AnimationEffect, "AnimationEffect"},
    {CutSceneType::Article, "Article"},
};

// The argument's value is ignored; its type alone picks the name table, which lets TryParseEnum
// serve several enumerations.
std::span<const NamedValue<RewardType>> NamesOf(RewardType) {
    return kRewardTypeNames;
}
std::span<const NamedValue<CutSceneType>> NamesOf(CutSceneType) {
    return kCutSceneTypeNames;
}

bool IsNone(std::string_view text) {
    return text.empty() || text == kNoText;
}

template <class Number>
std::optional<Number> TryParseNumber(std::string_view text) {
    // Blanks are trimmed first because std::from_chars skips none and would refuse " 12".
    text = engine::TrimBlanks(text);
    // std::from_chars takes a minus sign but no plus, so "+5" loses its sign and reads as 5. "+-5"
    // keeps the plus and is refused instead of passing as -5.
    if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
    Number value{};
    const auto [stop, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text has to be used up: "12a" stops after 12 and gives no value, as does a number
    // that does not fit the type.
    if (error != std::errc{} || stop != text.data() + text.size()) return std::nullopt;
    return value;
}

std::optional<float> TryParseFloat(std::string_view text) {
    std::string ungrouped(text);
    // Commas are taken as digit grouping wherever they stand, so "1,250.5" reads as 1250.5. A
    // comma is therefore no decimal mark: "1,5" reads as 15.
    std::erase(ungrouped, ',');
    return TryParseNumber<float>(ungrouped);
}

std::optional<bool> TryParseBool(std::string_view text) {
    std::string word(engine::TrimBlanks(text));
    // Only ASCII letters are folded, by hand, which keeps the result independent of the locale.
    std::ranges::transform(word, word.begin(), [](char c) { return c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c; });
    if (word == "true") return true;
    if (word == "false") return false;
    return std::nullopt;
}

template <class Enum>
std::optional<Enum> TryParseEnum(std::string_view text) {
    for (const auto& [value, name] : NamesOf(Enum{})) {
        if (name == engine::TrimBlanks(text)) return value;
    }
    // Names are tried first, in their exact case. An integer is then cast without a check against
    // the names, so a value that has no named member can come out.
    if (const auto number = TryParseInt(text)) return static_cast<Enum>(*number);
    return std::nullopt;
}

/// A piece that does not parse keeps its place, so that parallel lists stay aligned.
template <class T, class Parse>
std::vector<T> ParseList(std::string_view text, Parse parse, std::string_view badPieceLog) {
    std::vector<T> values;
    // This test has to come before Split, which would turn an empty cell into one empty piece. A
    // cell of just "-1" is an empty list too, whereas "-1;2" gives the two values -1 and 2.
    if (IsNone(text)) return values;
    for (const std::string_view piece : Split(text)) {
        const std::optional<T> value = parse(piece);
        // One value is stored for each piece, so the list's size is also the index of the piece at
        // hand. For integers, "5;x;7" logs a message about "x" and gives 5, 0, 7.
        if (!value) Debug::LogError(fmt::format(fmt::runtime(badPieceLog), values.size(), text));
        values.push_back(value.value_or(T{}));
    }
    return values;
}

constexpr std::string_view kBadTextPieceLog = "tempstr dont exist, index: {0}, data: {1}";
constexpr std::string_view kBadWordPieceLog = "dataStr dont exist, index: {0}, data: {1}";
constexpr char kEmptyWordListLog[] = "data dont intArr exist, data: ";

}  // namespace

std::vector<std::string_view> Split(std::string_view text, char separator) {
    std::vector<std::string_view> pieces;
    // Each round cuts off the text before the next separator, and the rest after the last one is
    // added below. "a;;b;" gives "a", "", "b" and "", so there is always at least one piece. The
    // pieces are views into the caller's text and must not outlive it.
    for (auto end = text.find(separator); end != std::string_view::npos; end = text.find(separator)) {
        pieces.push_back(text.substr(0, end));
        text.remove_prefix(end + 1);
    }
    pieces.push_back(text);
    return pieces;
}

std::optional<int> TryParseInt(std::string_view text) {
    return TryParseNumber<int>(text);
}

int ParseInt(std::string_view text) {
    return TryParseInt(text).value_or(-1);
}

std::int64_t ParseLong(std::string_view text) {
    // A bad cell and a cell that really holds -1 give the same result.
    return TryParseNumber<std::int64_t>(text).value_or(-1);
}

float ParseFloat(std::string_view text) {
    return TryParseFloat(text).value_or(-1.0f);
}

bool ParseBool(std::string_view text) {
    return TryParseBool(text).value_or(false);
}

std::string ParseString(std::string_view text) {
    return std::string(text.empty() ? kNoText : text);
}

std::vector<int> ParseIntArr(std::string_view text) {
    // This message uses only the cell's text, {1}, and leaves out the index that ParseList also
    // supplies. Unlike the float, bool and enum lists, an empty cell is not logged here.
    return ParseList<int>(text, TryParseInt, "데이터 틀렸습니다 수정해주세요 ! data Str : {1}");
}

std::vector<float> ParseFloatArr(std::string_view text) {
    if (text.empty()) Debug::LogError("data dont exist, data: ");
    return ParseList<float>(text, TryParseFloat, kBadTextPieceLog);
}

std::vector<std::string> ParseStringArr(std::string_view text) {
    // An empty piece counts as bad, so that ParseList logs it. It still ends up as an empty string
    // in its place.
    const auto nonEmpty = [](std::string_view piece) {
        return piece.empty() ? std::nullopt : std::optional(std::string(piece));
    };
    return ParseList<std::string>(text, nonEmpty, kBadTextPieceLog);
}

std::vector<bool> ParseBoolArr(std::string_view text) {
    if (text.empty()) Debug::LogError(kEmptyWordListLog);
    return ParseList<bool>(text, TryParseBool, kBadWordPieceLog);
}

glm::vec3 ParseVector3(std::string_view text) {
    glm::vec3 vector(0.0f);
    if (IsNone(text)) return vector;
    const auto pieces = Split(text);
    // Too few pieces, as in "1;2", are logged and give the zero vector, while pieces beyond the
    // third are ignored.
    if (std::ssize(pieces) < vector.length()) {
        Debug::LogError("잘못된 vector3 값입니다.");
        return vector;
    }
    for (int axis = 0; axis < vector.length(); ++axis) {
        // Components are read as integers although the vector holds floats, so "1.5;0;0" throws.
        const auto component = TryParseInt(pieces.at(axis));
        if (!component) throw std::invalid_argument(fmt::format("\"{}\" is not a vector of integers", text));
        vector[axis] = static_cast<float>(*component);
    }
    return vector;
}

std::vector<glm::vec2> ParseVector2Arr(std::string_view text) {
    std::vector<glm::vec2> vectors;
    if (IsNone(text)) return vectors;
    for (const std::string_view piece : Split(text)) {
        const auto axes = Split(piece, '_');
        // A trailing separator, as in "1_2;", leaves an empty piece, which throws here. With an
        // underscore present, a half that is no number becomes 0: "x_3" gives (0, 3).
        if (axes.size() < 2) throw std::invalid_argument(fmt::format("\"{}\" is not of the form x_y", piece));
        vectors.emplace_back(TryParseFloat(axes.at(0)).value_or(0.0f), TryParseFloat(axes.at(1)).value_or(0.0f));
    }
    return vectors;
}

template <class Enum>
Enum ParseEnum(std::string_view text) {
    const auto value = TryParseEnum<Enum>(text);
    if (!value) Debug::LogError(fmt::format("Data dont exist, data: {}", text));
    return value.value_or(Enum{});
}

template <class Enum>
std::vector<Enum> ParseEnumArr(std::string_view text) {
    if (text.empty()) Debug::LogError(kEmptyWordListLog);
    return ParseList<Enum>(text, TryParseEnum<Enum>, kBadWordPieceLog);
}

// The templates are defined in this source file, so callers can link only against the
// instantiations listed here. Another enumeration needs a name table, a NamesOf overload declared
// above TryParseEnum, and its own lines here.
template RewardType ParseEnum(std::string_view);
template CutSceneType ParseEnum(std::string_view);
template std::vector<RewardType> ParseEnumArr(std::string_view);
template std::vector<CutSceneType> ParseEnumArr(std::string_view);

}  // namespace Cells

}  // namespace game
