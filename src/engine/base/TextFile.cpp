/*
 * Reads files whole and cuts text into trimmed views. ContentLines builds on SplitFields, which
 * trims each piece with TrimBlanks; the views point into the caller's text, which must outlive
 * them.
 */
#include "engine/base/TextFile.h"

#include <charconv>
#include <fstream>
#include <sstream>

namespace engine {

std::optional<std::string> ReadFile(const std::filesystem::path& file) {
    std::error_code ignored;
    if (!std::filesystem::is_regular_file(file, ignored)) return std::nullopt;
    std::ifstream stream(file, std::ios::binary);
    if (!stream) return std::nullopt;
    std::ostringstream text;
    // An empty file copies nothing and gives an empty string, not nullopt.
    text << stream.rdbuf();
    return std::move(text).str();
}

std::string_view TrimBlanks(std::string_view text) {
    constexpr std::string_view kBlanks = " \t\r\n\v\f";
    const size_t first = text.find_first_not_of(kBlanks);
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
}

std::vector<std::string_view> SplitFields(std::string_view text, char separator) {
    std::vector<std::string_view> fields;
    // Going on while start equals the size keeps a last empty field: "a," gives "a" and "", and an
    // empty text gives one empty field.
    for (size_t start = 0; start <= text.size();) {
        const size_t end = std::min(text.find(separator, start), text.size());
        fields.push_back(TrimBlanks(text.substr(start, end - start)));
        start = end + 1;
    }
    return fields;
}

std::vector<std::string_view> ContentLines(std::string_view text) {
    std::vector<std::string_view> lines = SplitFields(text, '\n');
    std::erase_if(lines, [](std::string_view line) { return line.empty() || line.starts_with('#'); });
    return lines;
}

float LeadingNumber(std::string_view text) {
    float number = 0;
    // Without a number at the very start, blanks included, `number` keeps its 0; "12px" gives 12.
    std::from_chars(text.data(), text.data() + text.size(), number);
    return number;
}

std::pair<std::string_view, std::string_view> SplitKeyValue(std::string_view line) {
    const size_t equals = line.find('=');
    // Here the line comes back untrimmed, unlike the two halves below.
    if (equals == std::string_view::npos) return {line, {}};
    return {TrimBlanks(line.substr(0, equals)), TrimBlanks(line.substr(equals + 1))};
}

}  // namespace engine
