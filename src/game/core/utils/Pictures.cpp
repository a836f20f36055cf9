/*
 * Captures the display, as a PNG file or as a cut-out bitmap, and turns sprites into bitmaps.
 */
#include "game/core/utils/Pictures.h"

#include "engine/host/Display.h"
#include "platform/Services.h"

namespace game::Util {
namespace {

constexpr uint32_t kBlack = 0xFF000000;

std::string SaveScreen(std::string_view fileName) {
    const std::filesystem::path folder = platform::Services::Current().DataPath() / "cache";
    // The folder must exist before the PNG is written; the call does nothing when it is already
    // there.
    std::filesystem::create_directories(folder);
    Display::Current()->Capture().SavePng(folder / fileName);
    return folder / fileName;
}

}  // namespace

std::string MakeSampleScreenShotImage() {
    return SaveScreen("shared img.png");
}

void DressRoomMakeShareScreenShot() {
    SaveScreen("DressRoom img.png");
}

Bitmap MakeSamplePartialScreenShotImage(int width, int height, int x, int y) {
    const Bitmap screen = Display::Current()->Capture();
    Bitmap area(width, height, kBlack);
    // Bitmap rows count from the top but y counts from the bottom: with a screen 100 high, y 10
    // and height 20, top is 70 and rows 70 to 89 are copied.
    const int top = screen.height - y - height;
    // The bounds keep the indices of both bitmaps in range: with top at -5 the first five rows are
    // skipped and stay black.
    for (int row = std::max(0, -top); row < std::min(height, screen.height - top); ++row) {
        for (int column = std::max(0, -x); column < std::min(width, screen.width - x); ++column) {
            area.At(column, row) = screen.At(x + column, top + row);
        }
    }
    return area;
}

std::optional<Bitmap> SpriteToTexture2D(const Sprite& sprite) {
    const Ptr<const Picture> picture = sprite.GetPicture();
    if (!picture) return std::nullopt;
    return picture->Rasterize(picture->LevelFor(sprite.Size()));
}

}  // namespace game::Util
