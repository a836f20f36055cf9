/*
 * Rasterizes at once and lets the job move the finished pixels out, so it gives them only once.
 */
#include "engine/render/Picture.h"

#include <memory>

namespace engine {

Picture::Later Picture::RasterizeLater(int level) const {
    const auto bitmap = std::make_shared<Bitmap>(Rasterize(level));
    return {{bitmap->width, bitmap->height}, [bitmap] { return std::move(*bitmap); }};
}

}  // namespace engine
