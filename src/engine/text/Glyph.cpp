/*
 * Turns one glyph of a Pango font into white bitmaps of stepped sizes. The constructor measures
 * the ink in ems, LevelFor picks a level for a size on screen, and RasterizeLater draws at that
 * level. It takes the path from Pango at once and returns a closure that needs only Cairo.
 */
#include "engine/text/Glyph.h"

#include <pango/pangocairo.h>

#include <memory>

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
    // Pango measures downwards in 1/1024 pixel, so 65536 units make an em here, and y is negated
    // to count upwards.
    const float em = PANGO_SCALE * kReferenceSize, margin = kMargin + outlineWidth;
    box_ = Rect::FromCorners(Vec2(ink.x, -ink.y - ink.height) / em - margin,
                             Vec2(ink.x + ink.width, -ink.y) / em + margin);
}

// The width replaces this glyph's own and is not added to it. Each width is made once and kept.
const Glyph& Glyph::Outlined(float width) const {
    std::unique_ptr<Glyph>& outlined = outlined_[width];
    if (!outlined) outlined = std::make_unique<Glyph>(font_, index_, width);
    return *outlined;
}

int Glyph::LevelFor(Vec2 displaySize) const {
    const float pixelsPerEm = std::max(displaySize.x / box_.width, displaySize.y / box_.height);
    // Rounds up, so as not to fall short: 40 pixels to the em want 56 texels, 2 * log2(56) is
    // 11.6, and level 12 gives 64.
    const float level = std::ceil(2 * std::log2(pixelsPerEm * kLeastTexelsPerPixel));
    return static_cast<int>(std::clamp(level, kCoarsestLevel, kFinestLevel));
}

glm::ivec2 Glyph::SizeAt(int level) const {
    return glm::max(glm::ivec2(glm::ceil(box_.Size() * std::exp2(static_cast<float>(level) / 2))), glm::ivec2(1));
}

Bitmap Glyph::Rasterize(int level) const {
    return RasterizeLater(level).make();
}

Picture::Later Glyph::RasterizeLater(int level) const {
    const glm::ivec2 size = SizeAt(level);
    // The size was rounded up to whole texels, so each axis has its own scale to make the box fill
    // it exactly.
    const Vec2 scale = Vec2(size) / (box_.Size() * kReferenceSize), offset(-box_.x, box_.Max().y);
    const auto place = [=](cairo_t* cairo) {
        cairo_scale(cairo, scale.x, scale.y);
        cairo_translate(cairo, offset.x * kReferenceSize, offset.y * kReferenceSize);
    };

    // Pango's fonts belong to this thread; the outline that it gives is a plain copy.
    const CairoSurface scratch(cairo_image_surface_create(CAIRO_FORMAT_A8, 1, 1));
    const CairoContext tracing(cairo_create(scratch.get()));
    place(tracing.get());
    PangoGlyphInfo info{.glyph = index_};
    PangoGlyphString glyphs{.num_glyphs = 1, .glyphs = &info};
    pango_cairo_glyph_string_path(tracing.get(), &font_, &glyphs);
    const std::shared_ptr<cairo_path_t> path(cairo_copy_path(tracing.get()), cairo_path_destroy);

    // The width is copied so that the closure holds no pointer to the glyph.
    return {size, [=, outlineWidth = outlineWidth_] {
                Bitmap bitmap(size.x, size.y);
                const CairoContext context(cairo_create(SurfaceOver(bitmap).get()));
                cairo_t* const cairo = context.get();
                place(cairo);
                cairo_append_path(cairo, path.get());
                cairo_set_source_rgb(cairo, 1, 1, 1);
                cairo_fill_preserve(cairo);
                if (outlineWidth <= 0) return bitmap;
                cairo_set_line_join(cairo, CAIRO_LINE_JOIN_ROUND);
                // Half of a stroke lies inside the edge, so only twice the width grows the glyph
                // by all of it.
                cairo_set_line_width(cairo, 2 * outlineWidth * kReferenceSize);
                cairo_stroke(cairo);
                return bitmap;
            }};
}

}  // namespace engine
