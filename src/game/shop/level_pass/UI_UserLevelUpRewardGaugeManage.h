#pragma once

#include "engine/ui/UiFwd.h"
#include "game/core/Prelude.h"

namespace game {

/// One level's piece of the gauge that runs down the middle of the level pass.
class UI_UserLevelUpRewardGaugeManage : public Component {
public:
    void Init(int level);
    /// Ends the gauge at this piece.
    void SetLastGaugeFalse();

    Ref<Node> m_pGaugeUP, m_pGaugeDown, m_pGaugeDownBG;
    Ref<Text> m_pLevelText;
    /// Carries a UI_State_Sprite.
    Ref<Node> m_pGaugeIcon;
};

}  // namespace game
