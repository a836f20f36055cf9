#pragma once

#include <string>

#include "engine/base/DateTime.h"
#include "game/core/Prelude.h"
#include "game/core/SystemLanguage.h"
#include "game/player/enums/LoginType.h"

namespace game {

/// The settings that belong to this device and are never uploaded.
struct ClientDataItem {
    LoginType m_eCurrentLoginType = LoginType::None;
    SystemLanguage CurrentLanguage = SystemLanguage::Unknown;
    bool IsSFXOn = true;
    bool IsBGMOn = true;
    bool IsVibeOn = true;
    bool DailyNotiOn = true;
    bool GeneratorNotiOn = true;
    bool CookNotiOn = true;
    bool EnergyNotiOn = true;
    std::string FirebaseUID;
    bool HasCutScenePlayed = false;
    /// Limits how often the starter pack offers itself.
    DateTime StarterPackageOpened;
};

}  // namespace game
