#pragma once

#include <string>

#include "engine/base/DateTime.h"
#include "game/core/Prelude.h"

namespace game {

/// The player's profile as the backend last reported it. It is not saved.
struct UserData_AccountInfo {
    std::string ShareUID;
    std::string UserName;
    int NameChangeCount = 0;
    int Pitcture = 0;
    int PictureFrame = 0;
    DateTime LastRequestTime;
};

}  // namespace game
