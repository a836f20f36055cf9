// The order strip's half of PlayerPanelListener.
#include "game/board_panels/PlayerPanelListener.h"
#include "game/orders/Quest_QuestManage.h"
#include "game/ui/DataStack_InGame.h"

namespace game {
namespace {

/// Empty until the strip has entered the scene's context; it reads the orders when it is set up.
Ref<Quest_QuestManage> Strip() {
    const Shared<DataStack_InGame> scene = DataStack_InGame::Current();
    return scene ? scene->QuestManage : nullptr;
}

}  // namespace

void PlayerPanelListener::SetQuestList() {
    if (const auto strip = Strip()) strip->SetQuestList();
}

void PlayerPanelListener::UpdateQuestList() {
    if (const auto strip = Strip()) strip->UpdateQuestList();
}

void PlayerPanelListener::DeleteQuestManageList_byIndex(int questIndex) {
    if (const auto strip = Strip()) strip->DeleteQuestManageList_byIndex(questIndex);
}

void PlayerPanelListener::SendQuestFirebaseEvent() {
    if (const auto strip = Strip()) strip->SendQuestFirebaseEvent();
}

void PlayerPanelListener::SetRewardButtonHint(bool isShown) {
    if (const auto strip = Strip()) strip->SetRewardButtonHint(isShown);
}

}  // namespace game
