/*
 * Forwards each call to whoever shows the result: the top bar, the bottom bar, the quest button or
 * the shared popup helper. It keeps no state of its own and looks its target up on every call, so
 * it works with whichever in-game context is current at that moment.
 */
#include "game/boot/PlayerHudListener.h"

#include "game/ui/CommonUIHelper.h"
#include "game/ui/DataStack_InGame.h"
#include "game/ui/hud/UI_BottomManage.h"
#include "game/ui/hud/UI_TopManage.h"
#include "game/world/quests/HousingQuestButtonManage.h"

namespace game {

void PlayerHudListener::OnChangeEXPValue() {
    // Only the bar may be missing. The context itself must exist, so these calls need the in-game
    // scene to have pushed it.
    if (const auto bar = DataStack_InGame::Current()->TopManage) bar->OnChangeEXPValue();
}

void PlayerHudListener::OnChangeUILevel() {
    if (const auto bar = DataStack_InGame::Current()->TopManage) bar->OnChangeUILevel();
}

void PlayerHudListener::ActiveShop(bool isShown) {
    if (const auto bar = DataStack_InGame::Current()->TopManage) bar->ActiveShop(isShown);
}

void PlayerHudListener::SetCollectionBookRedDot(bool isShown) {
    if (const auto bar = DataStack_InGame::Current()->BottomManage) bar->SetCollectionBookRedDot(isShown);
}

void PlayerHudListener::CheckUIActive() {
    if (const auto bar = DataStack_InGame::Current()->BottomManage) bar->CheckUIActive();
}

void PlayerHudListener::RefreshHousingQuestButton() {
    // The button registers apart from the bars, so it has a check of its own.
    if (const auto button = DataStack_InGame::Current()->HousingQuestButtonManage) button->Refresh();
}

void PlayerHudListener::OnCreateToastMessage(const std::string& textKey) {
    // Toasts, popups and tutorial steps go to the shared helper, which is not checked: it must
    // have been created by the boot before the player's state makes such a call.
    CommonUIHelper::Instance()->OnCreateToastMessage(textKey);
}

void PlayerHudListener::OnCreateIngameItemLevelUpPopup(int itemIndex) {
    CommonUIHelper::Instance()->OnCreateIngameItemLevelUpPopup(itemIndex);
}

void PlayerHudListener::OnCreateRewardListCautionPopup(int itemIndex) {
    CommonUIHelper::Instance()->OnCreateRewardListCautionPopup(itemIndex);
}

void PlayerHudListener::OpenQuestWavePopup() {
    CommonUIHelper::Instance()->OpenQuestWavePopup();
}

void PlayerHudListener::OnCreateTutorialPopup(TutorialType step) {
    CommonUIHelper::Instance()->OnCreateTutorialPopup(step);
}

void PlayerHudListener::OnCheckTutorialUserAction(TutorialType step) {
    CommonUIHelper::Instance()->OnCheckTutorialUserAction(step);
}

}  // namespace game
