#pragma once

#include <string_view>

#include "tools/checker/ContentChecker.h"

namespace game::checker {

/// Holds a language's `key = text` lines against the English ones. Finds a text that is missing or empty, a key that
/// English lacks, and placeholders or tags that differ; their order is the translator's choice. Every finding is one
/// line that starts with the key.
Findings CheckTranslation(std::string_view english, std::string_view translation);

}  // namespace game::checker
