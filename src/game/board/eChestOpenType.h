#pragma once

namespace game {

/// How a chest looks: closed, opening, or open.
enum class eChestOpenType : int {
    eChestOpenType_Idle = 0,
    eChestOpenType_OpenBefore = 1,
    eChestOpenType_OpenAfter = 2,
};

}  // namespace game
