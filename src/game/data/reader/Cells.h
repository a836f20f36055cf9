#pragma once

#include <cstdint>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace game {

/// The grammar of a table cell. An empty cell and "-1" mean "no value"; lists are separated by ";". A bad value is
/// replaced by a default, and in a list it is also logged. Nothing here depends on the locale.
namespace Cells {

/// Keeps empty pieces, a trailing one too.
std::vector<std::string_view> Split(std::string_view text, char separator = ';');

std::optional<int> TryParseInt(std::string_view text);
/// -1 for anything but an integer.
int ParseInt(std::string_view text);
std::int64_t ParseLong(std::string_view text);
/// -1 for anything but a decimal number.
float ParseFloat(std::string_view text);
/// True only for "true", in any letter case.
bool ParseBool(std::string_view text);
/// "-1" for an empty cell.
std::string ParseString(std::string_view text);

std::vector<int> ParseIntArr(std::string_view text);
std::vector<float> ParseFloatArr(std::string_view text);
std::vector<std::string> ParseStringArr(std::string_view text);
std::vector<bool> ParseBoolArr(std::string_view text);
/// "x;y;z". Throws std::invalid_argument when a component is no integer.
glm::vec3 ParseVector3(std::string_view text);
/// "x_y;x_y". Throws std::invalid_argument for a piece without an underscore.
std::vector<glm::vec2> ParseVector2Arr(std::string_view text);

/// A member's exact name or any integer; 0 otherwise. Available for RewardType and CutSceneType.
template <class Enum>
Enum ParseEnum(std::string_view text);
template <class Enum>
std::vector<Enum> ParseEnumArr(std::string_view text);

}  // namespace Cells

}  // namespace game
