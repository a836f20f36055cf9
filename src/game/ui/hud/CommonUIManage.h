#pragma once

#include "game/core/Prelude.h"
#include "game/core/UIType.h"

namespace game {

class DataStack_InGame;

/// The root of the HUD. It enters itself and its bars in the scene's context and switches between the layouts of the
/// world view and the board view.
class CommonUIManage : public Component {
public:
    void Init();
    void SetUIType(UIType eType);
    void RefreshAccountLinkReward();

    Ref<Node> m_pSafeArea;
    /// The objects of UI_TopManage, HousingQuestButtonManage, UI_SubManage and UI_BottomManage.
    Ref<Node> m_pUI_Top, m_pUI_Quest, m_pUI_Sub, m_pUI_Bottom;

protected:
    void Start() override;

private:
    Shared<DataStack_InGame> m_pData;
};

}  // namespace game
