#pragma once

#include <map>
#include <memory>

#include "engine/render/Picture.h"

struct _PangoFont;

namespace engine {

/// One glyph of one font as a white picture, at any size. Its lengths are in ems.
class Glyph final : public Picture {
public:
    /// Fonts are loaded at this one size, in pixels, and layouts scaled from it.
    static constexpr float kReferenceSize = 64;

    /// The font must outlive the glyph.
    Glyph(_PangoFont& font, uint32_t index, float outlineWidth = 0);

    /// What the picture covers, from the pen's place on the baseline; empty for a blank.
    const Rect& Box() const { return box_; }
    /// The same glyph, grown on all sides.
    const Glyph& Outlined(float width) const;

    int LevelFor(Vec2 displaySize) const override;
    Bitmap Rasterize(int level) const override;
    /// Takes the outline from the font here, and fills it on any thread.
    Later RasterizeLater(int level) const override;

private:
    glm::ivec2 SizeAt(int level) const;

    _PangoFont& font_;
    uint32_t index_;
    float outlineWidth_;
    Rect box_;
    mutable std::map<float, std::unique_ptr<Glyph>> outlined_;
};

}  // namespace engine
