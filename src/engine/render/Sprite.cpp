#include "engine/render/Sprite.h"

#include "engine/assets/Catalogue.h"
#include "engine/base/Log.h"
#include "engine/base/PixelFile.h"

namespace engine {
namespace {

/// Bilinear filtering skips texels, and so shimmers, when a pixel covers many more than two.
constexpr float kMostTexelsPerPixel = 2.3f;
constexpr int kCoarsestLevel = 3;
/// Reading a picture of more pixels than this again would cost a frame, so it has one level only.
constexpr float kMostPixelsWithLevels = 600 * 600;

/// Throws when the file is missing or damaged.
Bitmap Unpack(const std::filesystem::path& file, int level) {
    PixelFile packed = PixelFile::Read(file);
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
    if (texels.x * texels.y > kMostPixelsWithLevels) return 0;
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
        const PixelFile header = PixelFile::ReadSize(file);
        glm::ivec2 size(header.width, header.height);
        for (int step = 0; step < level; ++step) size = (size + 1) / 2;
        later = {size, [file = file, level] { return Unpack(file, level); }};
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
