#pragma once

#include <pango/pangocairo.h>

#include <map>
#include <unordered_map>

#include "engine/render/Cairo.h"
#include "engine/text/Glyph.h"
#include "engine/text/RichText.h"
#include "engine/text/TextLayout.h"

namespace engine {

/// The engine system behind TextLayout: shapes with Pango, and keeps the glyphs and the layouts recently asked for.
class TextShaper {
public:
    TextShaper();

    Shared<const TextLayout> Layout(std::string_view text, const TextStyle& style, Vec2 box);
    /// The characters that no font has.
    int CountUnknownGlyphs(std::string_view text);

private:
    struct Request {
        std::string text;
        TextStyle style;
        Vec2 box;
        std::string_view language;
        friend bool operator==(const Request&, const Request&) = default;
    };
    struct RequestHash {
        size_t operator()(const Request& request) const;
    };
    using Cache = std::unordered_map<Request, Shared<const TextLayout>, RequestHash>;
    struct Face {
        GObjectPtr<PangoFont> font;
        std::map<uint32_t, Glyph> glyphs;
    };

    TextLayout Shape(const Request& request);
    void Prepare(const RichText& rich, const Request& request);
    /// `wholeWords` lets a word that is too long stick out, instead of breaking it.
    TextLayout Arrange(const RichText& rich, const Request& request, float fontSize, bool wholeWords);
    /// Adds the line's glyphs and answers its width.
    float PlaceLine(TextLayout& layout, const RichText& rich, const PangoLayoutLine& line, float baseline);
    const Glyph& GlyphOf(PangoFont& font, uint32_t index);

    GObjectPtr<PangoContext> context_;
    GObjectPtr<PangoLayout> pango_;
    std::map<PangoFont*, Face> faces_;
    /// When the recent layouts are full they become the older ones; an older one that is asked for moves back.
    Cache recent_, older_;
};

}  // namespace engine
