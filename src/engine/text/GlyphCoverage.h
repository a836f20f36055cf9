#pragma once

#include <string_view>

namespace engine {

/// Whether the default font and its fallbacks can draw every character of this text. For checking content.
bool HasGlyphsFor(std::string_view text);

}  // namespace engine
