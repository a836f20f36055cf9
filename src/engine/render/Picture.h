#pragma once

#include <array>
#include <cstdint>
#include <functional>

#include "engine/base/Math.h"
#include "engine/base/Object.h"
#include "engine/render/Bitmap.h"

namespace engine {

/// Something that triangles can be textured with: a sprite's image or a glyph. It makes pixels only when it is first
/// drawn, at a level of detail that suits its size on the display. Pictures live as long as the engine.
class Picture : public Object {
public:
    /// Rasterize in two halves: the size, known at once, and a job that makes the pixels on any thread. The job holds
    /// copies of all it needs, so it may outlive the picture, and it throws where Rasterize would have logged.
    struct Later {
        glm::ivec2 size{1, 1};
        std::function<Bitmap()> make;
    };

    /// The level to use when the whole picture covers this many display pixels.
    virtual int LevelFor(Vec2 displaySize) const = 0;
    virtual Bitmap Rasterize(int level) const = 0;
    /// Unless a picture knows better, it is made at once.
    virtual Later RasterizeLater(int level) const;

private:
    friend class TextureAtlas;
    /// Where an atlas last found this picture, in colour and in grey, which spares it a search on every draw. Only
    /// good while the atlas's entries carry the same generation.
    struct AtlasPlace {
        uint64_t generation = 0;
        int level = 0;
        const void* entry = nullptr;
    };
    mutable std::array<AtlasPlace, 2> atlasPlaces_;
};

}  // namespace engine
