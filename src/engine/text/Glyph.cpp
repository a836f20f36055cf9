#include "engine/text/Glyph.h"

#include <pango/pangocairo.h>

#include "engine/render/Cairo.h"

namespace engine {
namespace {

/// Room for the soft edge.
constexpr float kMargin = 0.06f;
/// Glyphs land between pixels, and stay crisp there only with more texels than pixels.
constexpr float kLeastTexelsPerPixel = 1.4f;
/// A level is half an octave: level n has 2^(n/2) texels to the em.
constexpr float kCoarsestLevel = 8, kFinestLevel = 16;

}  // namespace

Glyph::Glyph(PangoFont& font, uint32_t index, float outlineWidth)
    : font_(font), index_(index), outlineWidth_(outlineWidth) {
    PangoRectangle ink;
    pango_font_get_glyph_extents(&font, index, &ink, nullptr);
    if (ink.width <= 0 || ink.height <= 0) return;
    const float em = PANGO_SCALE * kReferenceSize, margin = kMargin + outlineWidth;
    box_ = Rect::FromCorners(Vec2(ink.x, -ink.y - ink.height) / em - margin,
                             Vec2(ink.x + ink.width, -ink.y) / em + margin);
}

const Glyph& Glyph::Outlined(float width) const {
    std::unique_ptr<Glyph>& outlined = outlined_[width];
    if (!outlined) outlined = std::make_unique<Glyph>(font_, index_, width);
    return *outlined;
}

int Glyph::LevelFor(Vec2 displaySize) const {
    const float pixelsPerEm = std::max(displaySize.x / box_.width, displaySize.y / box_.height);
    const float level = std::ceil(2 * std::log2(pixelsPerEm * kLeastTexelsPerPixel));
    return static_cast<int>(std::clamp(level, kCoarsestLevel, kFinestLevel));
}

Bitmap Glyph::Rasterize(int level) const {
    const Vec2 size = glm::max(glm::ceil(box_.Size() * std::exp2(static_cast<float>(level) / 2)), Vec2(1));
    Bitmap bitmap(static_cast<int>(size.x), static_cast<int>(size.y));
    const CairoContext context(cairo_create(SurfaceOver(bitmap).get()));
    cairo_t* const cairo = context.get();
    const Vec2 scale = size / (box_.Size() * kReferenceSize);
    cairo_scale(cairo, scale.x, scale.y);

    PangoGlyphInfo info{.glyph = index_};
    PangoGlyphString glyphs{.num_glyphs = 1, .glyphs = &info};
    cairo_set_source_rgb(cairo, 1, 1, 1);
    cairo_translate(cairo, -box_.x * kReferenceSize, box_.Max().y * kReferenceSize);
    pango_cairo_glyph_string_path(cairo, &font_, &glyphs);
    cairo_fill_preserve(cairo);
    if (outlineWidth_ <= 0) return bitmap;
    cairo_set_line_join(cairo, CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_width(cairo, 2 * outlineWidth_ * kReferenceSize);
    cairo_stroke(cairo);
    return bitmap;
}

}  // namespace engine
