/*
 * Scales the popup's node once, at start, by the smaller of the two screen ratios, so neither side
 * outgrows the screen.
 */
#include "game/ui/popups/CommonPopupScaleChange.h"

#include "engine/render/Screen.h"

namespace game {

float CommonPopupScaleChange::ScaleFor(Vec2 screenSize) {
    return std::min(screenSize.x / kScreenWidth, screenSize.y / kScreenHeight);
}

void CommonPopupScaleChange::Start() {
    const float scale = ScaleFor(Screen::Size());
    if (scale >= 1) GetNode().SetLocalScale({scale, scale, 0});
}

}  // namespace game
