/*
 * Turns a shaped text's glyphs into rectangles of a mesh and answers where it begins and ends.
 * Layouts come from the TextShaper system through Of. Their glyph positions count from a line's
 * left end and the text's top, with y pointing up, so one cached layout serves any box: LineOrigin
 * works out the part that depends on the box, and the drawing methods add it to each glyph.
 */
#include "engine/text/TextLayout.h"

#include "engine/scene/Engine.h"
#include "engine/text/TextShaper.h"

namespace engine {

Shared<const TextLayout> TextLayout::Of(std::string_view text, const TextStyle& style, Vec2 box) {
    return Engine::System<TextShaper>().Layout(text, style, box);
}

Vec2 TextLayout::Measure(std::string_view text, TextStyle style, float width) {
    // Turns auto-sizing off, so that the answer holds for the full size; the caller's style is
    // untouched, as this one is a copy.
    style.minSize = 0;
    return Of(text, style, {width, kUnbounded})->Size();
}

std::string TextLayout::StripTags(std::string_view text) {
    return RichText::Parse(text, TextStyle().size).text;
}

void TextLayout::AppendTo(Mesh& mesh, const Rect& box, const TextPaint& paint) const {
    AppendOutline(mesh, box, paint);
    AppendGlyphs(mesh, box, paint);
}

void TextLayout::AppendOutline(Mesh& mesh, const Rect& box, const TextPaint& paint) const {
    if (!paint.material || paint.material->outlineColor.a <= 0) return;
    const FontMaterial& material = *paint.material;
    const Color color = material.outlineColor.WithAlpha(material.outlineColor.a * paint.color.a);
    for (const PlacedGlyph& placed : glyphs_) {
        const Glyph& outline = placed.glyph->Outlined(material.outlineWidth);
        const Vec2 position = LineOrigin(placed.line, box, paint.verticalAnchor) + placed.position;
        // The shadow is the same outline, lowered by a share of the font size: 0.05 at size 40
        // makes 2 units.
        if (material.shadowDrop != 0)
            AppendGlyph(mesh, outline, position - Vec2(0, material.shadowDrop * fontSize_), color);
        AppendGlyph(mesh, outline, position, color);
    }
}

void TextLayout::AppendGlyphs(Mesh& mesh, const Rect& box, const TextPaint& paint) const {
    for (const PlacedGlyph& placed : glyphs_) {
        const Color color = placed.color ? placed.color->WithAlpha(placed.color->a * paint.color.a) : paint.color;
        AppendGlyph(mesh, *placed.glyph, LineOrigin(placed.line, box, paint.verticalAnchor) + placed.position, color);
    }
}

Vec2 TextLayout::EndPoint(const Rect& box, float verticalAnchor) const {
    // An average where lines differ in height. Two lines in a height of 80 give 40, so the caret
    // lies 20 - 80 = -60 from the text's top.
    const float lineHeight = size_.y / static_cast<float>(LineCount());
    return LineOrigin(LineCount() - 1, box, verticalAnchor) + Vec2(lineWidths_.back(), lineHeight / 2 - size_.y);
}

Vec2 TextLayout::LineOrigin(int line, const Rect& box, float verticalAnchor) const {
    const float across = align_ == TextAlign::Left ? 0 : align_ == TextAlign::Center ? 0.5f : 1;
    // Negative when the text is larger than the box; centred text then sticks out equally on both
    // sides.
    const Vec2 slack = box.Size() - Vec2(lineWidths_.at(static_cast<size_t>(line)), size_.y);
    return box.Min() + slack * Vec2(across, verticalAnchor) + Vec2(0, size_.y);
}

void TextLayout::AppendGlyph(Mesh& mesh, const Glyph& glyph, Vec2 position, Color color) const {
    const Rect& ems = glyph.Box();
    mesh.AddRect(Rect::FromCorners(position + ems.Min() * fontSize_, position + ems.Max() * fontSize_), color, &glyph);
}

}  // namespace engine
