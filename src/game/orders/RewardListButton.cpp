/*
 * Mirrors the front of the reward stack and moves that item to the board on a tap. Refresh runs
 * once in Init and then on the reward list event. A tap first makes sure there is room, then takes
 * the item off the stack, creates it on the board, saves, and brings hints, order cards and the
 * stack's display up to date.
 */
#include "game/orders/RewardListButton.h"

#include "engine/ui/Ui.h"
#include "game/board/BoardManage.h"
#include "game/board/Slot.h"
#include "game/core/EventDelegateManager.h"
#include "game/core/SoundManager.h"
#include "game/core/assets/SpriteManager.h"
#include "game/core/pools/ObjectPool.h"
#include "game/orders/Quest_QuestManage.h"
#include "game/player/InfoManager.h"
#include "game/ui/CommonUIHelper.h"
#include "game/ui/DataStack_InGame.h"

namespace game {

void RewardListButton::Init() {
    GetComponent<Button>()->onClick.Set(this, &RewardListButton::GetRewardItem);
    EventDelegateManager::Instance()->OnRefreshRewardList.Add(this, &RewardListButton::Refresh);
    _dataStack = DataStack_InGame::Current();
    Refresh();
}

void RewardListButton::Refresh() {
    const UserData_RewardList& stack = *InfoManager::Instance()->RewardList;
    const int count = stack.GetCurrentItemCount();
    GetNode().SetActive(count > 0);
    // Leaves before an empty stack is asked for its front item.
    if (count <= 0) return;

    _rewardItemImage->SetSprite(SpriteManager::Instance()->GetSprite(RewardType::Item, stack.GetFrontItemIndex()));
    _multipleBG->SetActive(count > 1);
    _countText->SetNumber(count);
}

void RewardListButton::GetRewardItem() {
    const Ptr<InfoManager> player = InfoManager::Instance();
    const Ref<BoardManage> board = _dataStack->BoardManage;
    const Ref<Slot> cell = board->FindAnyEmptyItemSlot();
    // Needs both a free cell and a spare pooled object. Testing them before RemoveRewardItem means
    // a refused tap leaves the stack as it was.
    if (!cell || !_dataStack->ObjectPool->IsRemainItemObject()) {
        CommonUIHelper::Instance()->OnCreateToastMessage("toast_message_full_board");
        SoundManager::Instance()->PlayOneShot("reward_card_fail");
        return;
    }

    const int itemIndex = player->RewardList->RemoveRewardItem();
    // With -1 there is no item to place, so the board stays untouched.
    if (itemIndex == -1) return;
    // The item has to be created before the save, the recount of the orders and the hints, which
    // would otherwise work on a board without it.
    board->CreateItemFromRewardList(itemIndex, GetNode().Position(), cell);
    player->Board->SaveData(false);
    player->Board->RefreshCookerQuestDatas();

    board->RefreshIngameHint();
    // This also repaints the cells and gives a new cooking tool its hints.
    _dataStack->QuestManage->UpdateQuestList();
    EventDelegateManager::Instance()->RefreshRewardList();
    CheckTutorial();
    SoundManager::Instance()->PlayOneShot("reward_card_success");
}

void RewardListButton::CheckTutorial() const {
    if (!InfoManager::Instance()->UserData->IsTutorialDue(TutorialType::Cooker1, TutorialType::Cooker2)) return;
    CommonUIHelper::Instance()->OnCreateTutorialPopup(TutorialType::Cooker2);
}

void RewardListButton::SetHintHand(bool isWanted) {
    _hintHand->SetActive(isWanted && !CommonUIHelper::Instance()->IsTutorialActive());
}

}  // namespace game
