/*
 * Decides which hint the world view shows when the player changes view or the last popup closes.
 * Both events end in IngameTransitionEvent, which either highlights a waiting level reward, points
 * a hand at the in-game button, or removes the hand.
 */
#include "game/orders/tutorial/RegularHintManager.h"

#include "game/core/EventDelegateManager.h"
#include "game/data/GameDefine.h"
#include "game/player/InfoManager.h"
#include "game/shop/level_pass/UI_UserLevelUpRewardPopup.h"
#include "game/ui/BackButtonManager.h"
#include "game/ui/DataStack_InGame.h"
#include "game/ui/UIManager.h"
#include "game/ui/hud/UI_BottomManage.h"

namespace game {

void RegularHintManager::Init() {
    const Ptr<EventDelegateManager> bus = EventDelegateManager::Instance();
    bus->OnIngameTransitionEvent.Add(this, &RegularHintManager::IngameTransitionEvent);
    bus->OnPopupAllClosed.Add(this, &RegularHintManager::OnPopupAllClosed);
}

void RegularHintManager::OnDestroy() {
    const Ptr<EventDelegateManager> bus = EventDelegateManager::Instance();
    // The bus may already be gone when the scene is torn down, and then there is nothing left to
    // unsubscribe from.
    if (!bus) return;
    bus->OnIngameTransitionEvent.Remove(this);
    bus->OnPopupAllClosed.Remove(this);
}

void RegularHintManager::OnPopupAllClosed() {
    if (const Shared<DataStack_InGame> scene = DataStack_InGame::Current()) IngameTransitionEvent(scene->IsIngame);
}

void RegularHintManager::IngameTransitionEvent(bool isIngame) {
    const Ref<UI_BottomManage> bottomBar = DataStack_InGame::Current()->BottomManage;
    // On the board or under an open popup the hints are left as they are. OnPopupAllClosed repeats
    // the decision later.
    if (isIngame || !bottomBar || BackButtonManager::Instance()->PopupCount() > 0) return;

    const Ref<UIManager> ui = UIManager::Instance();
    if (ShouldShowLevelupRewardHint()) return ui->LevelUpRewardPopup->ShowRewardHighlight();
    if (!ShouldShowIngameHint()) return ui->DisableRegularHand();
    ui->PunchRegularHandLoop(bottomBar->GetInGameButtonPosition());
    ui->RotateRegularHand({0, 0, -50});
    // The negative x mirrors the hand and the size doubles it.
    ui->ScaleRegularHand({-2, 2, 1});
}

bool RegularHintManager::ShouldShowLevelupRewardHint() const {
    return UI_UserLevelUpRewardPopup::IsHighlightDue();
}

bool RegularHintManager::ShouldShowIngameHint() const {
    // The limit itself still counts: with a limit of 5, level 5 gets the hint and level 6 does
    // not.
    return InfoManager::Instance()->UserData->GetLevel() <= GameDefine::outgamehint_ingameplay_level;
}

}  // namespace game
