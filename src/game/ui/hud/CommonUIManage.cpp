/*
 * Enters the HUD's root and bars in the shared in-game data on Start, and passes set-up and layout
 * changes on to the components of the bars. Init leaves out the top bar, which sets itself up in
 * its own Awake.
 */
#include "game/ui/hud/CommonUIManage.h"

#include "game/ui/DataStack_InGame.h"
#include "game/ui/hud/UI_BottomManage.h"
#include "game/ui/hud/UI_SubManage.h"
#include "game/ui/hud/UI_TopManage.h"
#include "game/world/quests/HousingQuestButtonManage.h"

namespace game {

void CommonUIManage::Start() {
    m_pData = DataStack_InGame::Current();
    m_pData->Canvas_CommonUI = GetNode();
    m_pData->CommonUIManage = this;
    m_pData->TopManage = m_pUI_Top->GetComponent<UI_TopManage>();
    m_pData->BottomManage = m_pUI_Bottom->GetComponent<UI_BottomManage>();
}

void CommonUIManage::Init() {
    m_pUI_Bottom->GetComponent<UI_BottomManage>()->Init();
    m_pUI_Quest->GetComponent<HousingQuestButtonManage>()->Init();
    m_pUI_Sub->GetComponent<UI_SubManage>()->Init();
}

void CommonUIManage::SetUIType(UIType eType) {
    // Other types change nothing, not even whether the root is active.
    if (eType != UIType::InGame && eType != UIType::OutGame) return;
    const bool isWorld = eType == UIType::OutGame;
    GetNode().SetActive(true);
    m_pUI_Top->SetActive(true);
    // The quest component is told in both views, with the reverse of the flag that shows the side
    // and bottom bars.
    m_pUI_Quest->GetComponent<HousingQuestButtonManage>()->SetHousingQuestButton(!isWorld);
    m_pUI_Sub->SetActive(isWorld);
    m_pUI_Bottom->SetActive(isWorld);
    // Level, reward and ad state may have changed since the last visit, so the cookie is checked
    // again on each switch to the world view.
    if (isWorld) m_pUI_Bottom->GetComponent<UI_BottomManage>()->SetFortuneCookieButton();
}

void CommonUIManage::RefreshAccountLinkReward() {
    m_pUI_Sub->GetComponent<UI_SubManage>()->OnRefreshAccountLinkReward();
}

}  // namespace game
