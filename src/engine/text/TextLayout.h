#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "engine/render/Mesh.h"
#include "engine/text/Font.h"

namespace engine {

class Glyph;

enum class TextAlign { Left, Center, Right };
enum class FontWeight { Regular = 400, Medium = 500, Bold = 700 };

/// All that decides where a text's glyphs go.
struct TextStyle {
    /// Empty: the default font.
    Ptr<const Font> font;
    float size = 36;
    FontWeight weight = FontWeight::Bold;
    TextAlign align = TextAlign::Center;
    bool wrap = true;
    /// Obeys `<color=#RRGGBB>`, `<color=#RRGGBBAA>`, `<b>`, `<size=40>`, `<size=80%>` and `<br>`.
    bool richText = true;
    /// When above 0, the text shrinks from `size` as far as this to fit its box.
    float minSize = 0;
    float lineSpacing = 1;

    friend bool operator==(const TextStyle&, const TextStyle&) = default;
};

/// How a laid-out text is coloured and placed.
struct TextPaint {
    /// Colour tags replace it, but keep its alpha, and so does the outline.
    Color color;
    /// Empty: no outline.
    Ptr<const FontMaterial> material;
    /// Where the text lies in a box of another height: 1 at the top, 0 at the bottom.
    float verticalAnchor = 0.5f;
};

/// A text shaped and broken into lines. Layouts are cached and need no window; each glyph is rasterised once, when
/// first drawn, so a label that keeps changing costs only its shaping.
class TextLayout {
public:
    static constexpr float kUnbounded = 1e6f;

    /// The box's width wraps the lines, and both of its sides bound auto-sizing.
    static Shared<const TextLayout> Of(std::string_view text, const TextStyle& style, Vec2 box = Vec2(kUnbounded));
    /// The size that the text takes at the style's full font size.
    static Vec2 Measure(std::string_view text, TextStyle style, float width = kUnbounded);
    /// The text as it reads, without its tags.
    static std::string StripTags(std::string_view text);

    Vec2 Size() const { return size_; }
    /// After auto-sizing.
    float FontSize() const { return fontSize_; }
    int LineCount() const { return static_cast<int>(lineWidths_.size()); }

    /// Adds the outline and then the glyphs, aligned in `box`.
    void AppendTo(Mesh& mesh, const Rect& box, const TextPaint& paint) const;
    /// The two halves of AppendTo, for effects that must leave the outline alone.
    void AppendOutline(Mesh& mesh, const Rect& box, const TextPaint& paint) const;
    void AppendGlyphs(Mesh& mesh, const Rect& box, const TextPaint& paint) const;
    /// The middle of the line just after the last character, where a caret goes.
    Vec2 EndPoint(const Rect& box, float verticalAnchor = 0.5f) const;

private:
    friend class TextShaper;
    struct PlacedGlyph {
        Ptr<const Glyph> glyph;
        /// On the baseline, from the line's left end and the text's top.
        Vec2 position;
        int line = 0;
        std::optional<Color> color;
    };

    Vec2 LineOrigin(int line, const Rect& box, float verticalAnchor) const;
    void AppendGlyph(Mesh& mesh, const Glyph& glyph, Vec2 position, Color color) const;

    std::vector<PlacedGlyph> glyphs_;
    std::vector<float> lineWidths_;
    Vec2 size_{0, 0};
    float fontSize_ = 0;
    TextAlign align_ = TextAlign::Center;
};

}  // namespace engine
