/*
 * Leaves the board view through DataStack_InGame, which Init must store before a press can use it.
 */
#include "game/board_panels/Bottom_HomeButtonManage.h"

#include "engine/ui/controls/Button.h"
#include "game/ui/CommonUIHelper.h"
#include "game/ui/DataStack_InGame.h"

namespace game {

void Bottom_HomeButtonManage::Init() {
    m_pData = DataStack_InGame::Current();
    m_pButton_HomeButton->onClick.Set(this, &Bottom_HomeButtonManage::OnButton_HomeButton);
}

void Bottom_HomeButtonManage::OnButton_HomeButton() {
    using enum TutorialType;
    const Ref<CommonUIHelper> popups = CommonUIHelper::Instance();
    const TutorialType step{popups->GetCurrentTutorialIndex()};
    // The press is ignored only while one of these steps is active; outside the tutorial, or on
    // any other step, it works.
    if (popups->IsTutorialActive() && (step == BottomDesc1 || step == Cooker6 || step == Cooker8)) return;
    m_pData->ChangeGameView(false);
}

}  // namespace game
