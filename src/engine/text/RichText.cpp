/*
 * Splits text with tags into bare text and spans of style. Parse copies characters and hands what
 * stands between angle brackets to OpenTags, which tracks the open colours, sizes and bold. Each
 * tag it accepts adds a span that starts at the present end of the bare text; SpanAt later finds
 * the span for a byte.
 */
#include "engine/text/RichText.h"

#include <charconv>

#include "engine/base/TextFile.h"

namespace engine {
namespace {

constexpr float kSmallestScale = 0.1f, kLargestScale = 8;

std::optional<Color> ParseColor(std::string_view value) {
    constexpr std::pair<std::string_view, uint32_t> kNamed[] = {{"red", 0xFF0000},   {"green", 0x00FF00},
                                                                {"blue", 0x0000FF},  {"yellow", 0xFFFF00},
                                                                {"white", 0xFFFFFF}, {"black", 0x000000}};
    for (const auto& [name, rgb] : kNamed) {
        if (value == name) return Color::Hex(rgb);
    }
    if (!value.starts_with('#') || (value.size() != 7 && value.size() != 9)) return std::nullopt;
    uint32_t bits = 0;
    const char* const end = value.data() + value.size();
    // Stray characters stop the parse early and make the value no colour.
    if (std::from_chars(value.data() + 1, end, bits, 16).ptr != end) return std::nullopt;
    // Eight digits end in the alpha: "#FF000080" is red at 128/255.
    return value.size() == 7 ? Color::Hex(bits) : Color::Hex(bits >> 8, static_cast<float>(bits & 0xFF) / 255);
}

/// The tags that are open at a point of the text.
class OpenTags {
public:
    explicit OpenTags(float fontSize) : fontSize_(fontSize) {}

    /// False when it is no tag.
    bool Apply(std::string_view tag) {
        auto [name, value] = SplitKeyValue(tag);
        if (value.size() > 2 && value.starts_with('"') && value.ends_with('"'))
            value = value.substr(1, value.size() - 2);
        if (name == "color") return OpenColor(value);
        if (name == "size") return OpenSize(value);
        if (tag == "/color") return Close(colors_);
        if (tag == "/size") return Close(scales_);
        if (tag != "b" && tag != "/b") return false;
        // A flag and not a stack, so the first "/b" ends bold however often it was opened.
        bold_ = tag == "b";
        return true;
    }

    RichText::Span SpanFrom(size_t start) const {
        // The innermost colour and size win; nested sizes do not multiply.
        return {start, colors_.empty() ? std::nullopt : std::optional(colors_.back()), bold_,
                scales_.empty() ? 1 : scales_.back()};
    }

private:
    bool OpenColor(std::string_view value) {
        const std::optional<Color> color = ParseColor(value);
        if (color) colors_.push_back(*color);
        return color.has_value();
    }
    bool OpenSize(std::string_view value) {
        // Both forms become a factor of the font size: at size 32, "150%" and "48" each give 1.5.
        const float scale = LeadingNumber(value) / (value.ends_with('%') ? 100 : fontSize_);
        if (scale > 0) scales_.push_back(std::clamp(scale, kSmallestScale, kLargestScale));
        return scale > 0;
    }
    template <class T>
    static bool Close(std::vector<T>& open) {
        // A closing tag with nothing open is still swallowed, not shown.
        if (!open.empty()) open.pop_back();
        return true;
    }

    float fontSize_;
    std::vector<Color> colors_;
    std::vector<float> scales_;
    bool bold_ = false;
};

}  // namespace

RichText RichText::Parse(std::string_view source, float fontSize) {
    RichText rich = Plain("");
    OpenTags open(fontSize);
    for (size_t at = 0; at < source.size(); ++at) {
        const size_t close = source[at] == '<' ? source.find('>', at) : std::string_view::npos;
        const std::string_view tag = close == std::string_view::npos ? "" : source.substr(at + 1, close - at - 1);
        if (tag == "br") {
            rich.text += '\n';
            at = close;
        } else if (!tag.empty() && open.Apply(tag)) {
            rich.spans.push_back(open.SpanFrom(rich.text.size()));
            at = close;
        } else {
            // Only this one character is copied when no tag fits, so in "<3 <b>" the first bracket
            // stays as text and the scan still reaches the real tag.
            rich.text += source[at];
        }
    }
    return rich;
}

const RichText::Span& RichText::SpanAt(size_t byte) const {
    // Relies on spans sorted by start, the first at 0. Adjacent tags give spans with equal starts,
    // and the last of them, which has all the tags applied, is the one found.
    return *std::prev(std::ranges::upper_bound(spans, byte, {}, &Span::start));
}

}  // namespace engine
