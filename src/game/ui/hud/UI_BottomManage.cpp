/*
 * Decides from the quest wave, the daily reward, the player's level and the ad state which buttons
 * of the bottom bar show, and sends taps on to other screens. Nothing here watches for changes:
 * Init makes the checks once, and after that a caller has to repeat them, as the HUD's root does
 * for the cookie.
 */
#include "game/ui/hud/UI_BottomManage.h"

#include "engine/ui/controls/Button.h"
#include "game/core/assets/AddressableManager.h"
#include "game/data/GameDefine.h"
#include "game/online/ADManager.h"
#include "game/player/InfoManager.h"
#include "game/shop/daily_reward/DailyRewardPopup.h"
#include "game/ui/CommonUIHelper.h"
#include "game/ui/DataStack_InGame.h"

namespace game {
namespace {

constexpr int kFortuneCookieLevel = 5;

}  // namespace

void UI_BottomManage::Init() {
    // OnButton_OpenInGame works through this pointer, so it is set before the button is bound.
    m_pData = DataStack_InGame::Current();
    m_pInGameButton->onClick.Set(this, &UI_BottomManage::OnButton_OpenInGame);
    m_pCollectionButton->onClick.Set(this, &UI_BottomManage::OnButton_OpenCollection);
    SetCollectionBookRedDot(InfoManager::Instance()->UserData->IsCollectionRedDotTrue());
    CheckUIActive();
    SetFortuneCookieButton();
}

void UI_BottomManage::CheckUIActive() {
    const int wave = InfoManager::Instance()->Quest->GetCurrentQuestWaveIndex();
    // The opening wave itself counts: the button shows from that wave on.
    m_pCollectionButton->GetNode().SetActive(wave >= GameDefine::open_questwave_collection);
}

void UI_BottomManage::SetFortuneCookieButton() {
    const auto player = InfoManager::Instance();
    // Level 5 is enough, level 4 is not, and a cookie already had today hides the button at every
    // level.
    const bool isDue = !player->DailyReward->IsCookieRewarded() && player->UserData->GetLevel() >= kFortuneCookieLevel;
    // The ad manager is asked only if the cookie is due.
    _fortuneCookieButton->GetNode().SetActive(isDue && ADManager::Instance()->IsAdReady());
}

void UI_BottomManage::SetCollectionBookRedDot(bool IsOn) {
    m_pCollectionRedDot->SetActive(IsOn);
}

Vec3 UI_BottomManage::GetInGameButtonPosition() const {
    return m_pInGameButton->GetNode().Position();
}

void UI_BottomManage::OnButton_OpenInGame() {
    m_pData->ChangeGameView(true);
}

void UI_BottomManage::OnButton_OpenCollection() {
    CommonUIHelper::Instance()->OnActiveCollectionBook();
}

void UI_BottomManage::OnClickFortuneCookieButton() {
    const Ref<Node> made = AddressableManager::Instance()->InstantiateAsync("Canvas_DailyReward");
    // If the popup could not be made, the tap has no effect and the button stays as it was.
    if (made) made->GetComponent<DailyRewardPopup>()->OpenCookieCouponPopup();
}

}  // namespace game
