#pragma once

#include "engine/ui/UiFwd.h"
#include "game/core/Prelude.h"
#include "game/player/enums/CyclePackageType.h"

namespace game {

class ShopCyclePackageContent;

/// The section of the daily, weekly and monthly packages.
class CyclePackagePanel : public Component {
public:
    void Init();
    void RefreshCycle(CyclePackageType eType);

    Ref<Text> m_pText_Title;
    Ref<ShopCyclePackageContent> m_pScript_Daily, m_pScript_Weekly, m_pScript_Monthly;
};

}  // namespace game
