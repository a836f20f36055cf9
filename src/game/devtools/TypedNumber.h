#pragma once

#include <charconv>
#include <cmath>
#include <optional>

#include "engine/base/TextFile.h"

namespace game::devtools {

/// The number that a developer typed; no value unless the whole text is a finite one.
template <class Number>
std::optional<Number> TypedNumber(std::string_view text) {
    text = engine::TrimBlanks(text);
    if (text.starts_with('+')) text.remove_prefix(1);
    Number number{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(number)) return std::nullopt;
    return number;
}

}  // namespace game::devtools
