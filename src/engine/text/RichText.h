#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Math.h"

namespace engine {

/// A text with its tags taken out and turned into styled spans. Anything in angle brackets that is no known tag stays
/// as text, so a stray "<" does no harm.
struct RichText {
    struct Span {
        /// The byte at which it starts; it lasts until the next one.
        size_t start = 0;
        std::optional<Color> color;
        bool bold = false;
        /// Of the font size.
        float scale = 1;
    };

    /// `fontSize` is what absolute size tags are measured against.
    static RichText Parse(std::string_view source, float fontSize);
    static RichText Plain(std::string_view source) { return {std::string(source), {Span()}}; }

    const Span& SpanAt(size_t byte) const;

    std::string text;
    /// Never empty.
    std::vector<Span> spans;
};

}  // namespace engine
