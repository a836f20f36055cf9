#pragma once

#include <string>
#include <string_view>

#include "engine/base/Math.h"
#include "engine/base/Ptr.h"

namespace engine {

/// How a font's glyphs are dressed. Lengths are fractions of the font size.
struct FontMaterial {
    std::string name;
    Color outlineColor = Color::Clear();
    float outlineWidth = 0;
    /// How far below the text a second copy of the outline lies.
    float shadowDrop = 0;

    /// The default font's outline material of a preset in content/fonts.txt: `FontMaterial::Outline("Brown_Shadow")`.
    /// Throws for an unknown preset.
    static Ptr<const FontMaterial> Outline(std::string_view preset);
};

/// A typeface of the catalogue. Scripts that it lacks fall back to the system's fonts.
struct Font {
    std::string name;
    /// Family names, best first, separated by commas.
    std::string families;
    /// The material without an outline.
    Ptr<const FontMaterial> material;

    static Ptr<const Font> Default();
};

}  // namespace engine
