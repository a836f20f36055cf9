#pragma once

#include <utility>

#include "engine/base/Ptr.h"
#include "game/core/Prelude.h"
#include "game/player/records/UserData_AccountInfo.h"

namespace game {

/// Holds the backend's account record for this run.
class UserData_Account {
public:
    void ApplyData(Shared<UserData_AccountInfo> pData) { m_pUserData_AccountInfo = std::move(pData); }

    /// Empty until the backend has answered.
    Shared<UserData_AccountInfo> m_pUserData_AccountInfo;
};

}  // namespace game
