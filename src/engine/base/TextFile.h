#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// Empty when it is no readable file.
std::optional<std::string> ReadFile(const std::filesystem::path& file);
std::string_view TrimBlanks(std::string_view text);
/// The trimmed pieces between the separators.
std::vector<std::string_view> SplitFields(std::string_view text, char separator);
/// The trimmed lines that are neither empty nor comments starting with "#".
std::vector<std::string_view> ContentLines(std::string_view text);
/// The number at the start of the text, read without the locale; 0 when there is none.
float LeadingNumber(std::string_view text);
/// Of `key = value`; the value is empty when the line has no "=".
std::pair<std::string_view, std::string_view> SplitKeyValue(std::string_view line);

}  // namespace engine
