/*
 * Looks up the default font and the named outlines in the catalogue that is current at each call,
 * so nothing is cached here.
 */
#include "engine/text/Font.h"

#include "engine/assets/Catalogue.h"

namespace engine {

Ptr<const FontMaterial> FontMaterial::Outline(std::string_view preset) {
    const auto& outlines = Catalogue::Current().outlines;
    const auto found = outlines.find(preset);
    if (found == outlines.end()) throw std::invalid_argument("No outline is named " + std::string(preset));
    return found->second;
}

Ptr<const Font> Font::Default() {
    return Catalogue::Current().defaultFont;
}

}  // namespace engine
