#pragma once

namespace game {

/// How one cell of the level-pass track is drawn.
enum class LevelRewardItemBoxType : int {
    CurrentOrder = 4,
    Free_Lock = 5,
    Free_Unlock = 6,
    Free_AlreadyGet = 7,
    Special_Unlock_Button = 8,
    Special_Lock = 9,
    Special_Unlock = 10,
    Special_AlreadyGet = 11,
};

}  // namespace game
