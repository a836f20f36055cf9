/*
 * Draws one level's piece of the gauge by comparing its level with the player's. At player level
 * 5, piece 4 fills both halves, piece 5 only the upper one, and piece 6 neither.
 */
#include "game/shop/level_pass/UI_UserLevelUpRewardGaugeManage.h"

#include "engine/ui/Text.h"
#include "game/player/InfoManager.h"
#include "game/ui/states/UI_State_Sprite.h"

namespace game {

void UI_UserLevelUpRewardGaugeManage::Init(int level) {
    const int playerLevel = InfoManager::Instance()->UserData->GetLevel();
    const bool isReached = level <= playerLevel;
    m_pLevelText->SetNumber(level);
    m_pGaugeUP->SetActive(isReached);
    // The background doubles as the memory of SetLastGaugeFalse: once that is off, later refreshes
    // keep the lower half hidden too.
    m_pGaugeDown->SetActive(level < playerLevel && m_pGaugeDownBG->ActiveSelf());
    m_pGaugeIcon->GetComponent<UI_State_Sprite>()->ChangeState(isReached ? eStateList::Normal : eStateList::Disable);
}

void UI_UserLevelUpRewardGaugeManage::SetLastGaugeFalse() {
    m_pGaugeDown->SetActive(false);
    m_pGaugeDownBG->SetActive(false);
}

}  // namespace game
