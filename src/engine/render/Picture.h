#pragma once

#include "engine/base/Math.h"
#include "engine/base/Object.h"
#include "engine/render/Bitmap.h"

namespace engine {

/// Something that triangles can be textured with: a sprite's image or a glyph. It makes pixels only when it is first
/// drawn, at a level of detail that suits its size on the display. Pictures live as long as the engine.
class Picture : public Object {
public:
    /// The level to use when the whole picture covers this many display pixels.
    virtual int LevelFor(Vec2 displaySize) const = 0;
    virtual Bitmap Rasterize(int level) const = 0;
};

}  // namespace engine
