#pragma once

#include <string>

#include "engine/render/Sprite.h"
#include "game/core/Prelude.h"

/// Copies of the screen and of sprites. The screen's are at the display's own resolution, and throw without a display.
namespace game::Util {

/// Writes the screen to a PNG file in the cache folder and answers its path.
std::string MakeSampleScreenShotImage();
void DressRoomMakeShareScreenShot();
/// `x` and `y` name the area's lower left corner. What lies outside the screen is black.
Bitmap MakeSamplePartialScreenShotImage(int width, int height, int x, int y);
/// Nothing for an empty sprite.
std::optional<Bitmap> SpriteToTexture2D(const Sprite& sprite);

}  // namespace game::Util
