#include "engine/render/Sprite.h"

#include <fmt/format.h>

#include "engine/assets/Catalogue.h"
#include "engine/base/Log.h"
#include "engine/base/PixelFile.h"

namespace engine {
namespace {

/// Each level halves a picture once a pixel would cover more of its texels than this. Bilinear filtering skips texels,
/// and so shimmers, beyond two; a little under two, the half lies about texel on pixel, as sharp in a quarter of the
/// memory.
constexpr float kMostTexelsPerPixel = 1.9f;
constexpr int kCoarsestLevel = 3;

/// Throws when the file is missing or damaged, or is not of the expected size in texels (0 for any).
Bitmap Unpack(const std::filesystem::path& file, int level, glm::ivec2 expected = {0, 0}) {
    PixelFile packed = PixelFile::Read(file);
    if (expected != glm::ivec2(0) && expected != glm::ivec2(packed.width, packed.height)) {
        throw std::runtime_error(fmt::format("The picture {} is {} x {} texels, not {} x {} as the catalogue says",
                                             file.string(), packed.width, packed.height, expected.x, expected.y));
    }
    Bitmap bitmap;
    bitmap.width = packed.width;
    bitmap.height = packed.height;
    bitmap.pixels = std::move(packed.pixels);
    for (int step = 0; step < level; ++step) bitmap = bitmap.Halved();
    return bitmap;
}

}  // namespace

int SpritePicture::LevelFor(Vec2 displaySize) const {
    const Vec2 texels = size * density;
    float texelsPerPixel = std::min(texels.x / displaySize.x, texels.y / displaySize.y);
    int level = 0;
    for (; level < kCoarsestLevel && texelsPerPixel > kMostTexelsPerPixel; ++level) texelsPerPixel /= 2;
    return level;
}

Bitmap SpritePicture::Rasterize(int level) const {
    Bitmap bitmap(1, 1);
    RunLogged([&] { bitmap = Unpack(file, level); });
    return bitmap;
}

Picture::Later SpritePicture::RasterizeLater(int level) const {
    Later later{{1, 1}, [] { return Bitmap(1, 1); }};
    RunLogged([&] {
        // The catalogue's size spares the game's thread a read of the file, which may be cold on the disk.
        const glm::ivec2 listed = texels.x > 0 && texels.y > 0 ? texels : glm::ivec2(0);
        glm::ivec2 size = listed;
        if (listed == glm::ivec2(0)) {
            const PixelFile header = PixelFile::ReadSize(file);
            size = {header.width, header.height};
        }
        for (int step = 0; step < level; ++step) size = (size + 1) / 2;
        later = {size, [file = file, level, listed] { return Unpack(file, level, listed); }};
    });
    return later;
}

Sprite Sprite::Named(std::string_view name) {
    const Sprite sprite = Assets::FindSprite(name);
    if (sprite || name.empty()) return sprite;
    if (Catalogue::Current().missingSprites.emplace(name).second) {
        Log::Warning("No picture is named " + std::string(name));
    }
    return nullptr;
}

}  // namespace engine
