#pragma once

namespace game {

/// What one row of a cutscene does.
enum class CutSceneType : int {
    Dialog = 1,
    Emoji = 2,
    OutBubble_Left = 3,
    OutBubble_Right = 4,
    OutBubble_Center = 5,
    Selection = 6,
    CameraEffect = 7,
    AnimationEffect = 8,
    Article = 9,
};

}  // namespace game
