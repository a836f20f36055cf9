/*
 * Answers through the engine's TextShaper: one unknown glyph is enough for false.
 */
#include "engine/text/GlyphCoverage.h"

#include "engine/scene/Engine.h"
#include "engine/text/TextShaper.h"

namespace engine {

bool HasGlyphsFor(std::string_view text) {
    return Engine::System<TextShaper>().CountUnknownGlyphs(text) == 0;
}

}  // namespace engine
