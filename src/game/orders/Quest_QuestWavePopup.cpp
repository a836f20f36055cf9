/*
 * Each opening takes one snapshot of the wave, which fills the reward icons, bar and texts and
 * decides what the confirm button does. A claim puts the rewards on the player's stack, starts the
 * next wave, sends the icons flying to the order strip and closes the popup. The camera stays
 * blocked from opening until the popup goes inactive or is destroyed. Init has to run before the
 * first opening, since it fetches the scene data used here.
 */
#include "game/orders/Quest_QuestWavePopup.h"

#include "engine/text/Localization.h"
#include "engine/ui/Ui.h"
#include "game/board_panels/ItemIconManage.h"
#include "game/core/SoundManager.h"
#include "game/core/text/MaterialPresetHelper.h"
#include "game/data/Metadata.h"
#include "game/orders/Quest_QuestManage.h"
#include "game/orders/WaveProgress.h"
#include "game/player/InfoManager.h"
#include "game/ui/CommonUIHelper.h"
#include "game/ui/DataStack_InGame.h"
#include "game/ui/gauges/ProgressBar.h"
#include "game/ui/rewards/RewardAnimation.h"
#include "game/ui/states/UI_State_Group.h"

namespace game {

void Quest_QuestWavePopup::Init() {
    _dataStack = DataStack_InGame::Current();
    m_pBG->onClick.Set(this, &Quest_QuestWavePopup::OnButton_Close);
    m_pButton_Close->onClick.Set(this, &Quest_QuestWavePopup::OnButton_Close);
}

void Quest_QuestWavePopup::OnActive() {
    BaseUI::OnActive();
    _dataStack->BlockCameraMove = true;

    const WaveProgress wave = WaveProgress::Current();
    // The answer and the reward list are kept for the claim. Once SetNextQuestWave has run, a new
    // WaveProgress would describe the following wave, while FlyRewards still needs the items of
    // this one.
    _canClaim = wave.IsComplete();
    _rewardItemIndexs = wave.rewardItems;
    m_pButton_Confirm->onClick.Set(
        this, _canClaim ? &Quest_QuestWavePopup::OnButton_Claim : &Quest_QuestWavePopup::OnButton_CantClaim);
    ShowRewards();
    ShowProgress(wave);
    SoundManager::Instance()->PlayOneShot("order_quest_wave_popup");
}

void Quest_QuestWavePopup::OnInactive() {
    BaseUI::OnInactive();
    // The scene data is empty if the popup goes inactive before Init.
    if (_dataStack) _dataStack->BlockCameraMove = false;
}

void Quest_QuestWavePopup::OnDestroy() {
    // Repeated here so that destruction without a preceding OnInactive cannot leave the camera
    // blocked.
    if (_dataStack) _dataStack->BlockCameraMove = false;
}

void Quest_QuestWavePopup::ShowRewards() {
    // With two rewards and four slots, slots 0 and 1 are filled and slots 2 and 3 are hidden.
    // Rewards beyond the last slot get no icon, but a claim still pays them, because it hands over
    // the whole list.
    for (size_t slot = 0; slot < _rewardIcons.size(); ++slot) {
        ItemIconManage& icon = *_rewardIcons.at(slot);
        icon.GetNode().SetActive(slot < _rewardItemIndexs.size());
        if (slot >= _rewardItemIndexs.size()) continue;
        icon.Init(Metadata::IngameItem.GetInfo(_rewardItemIndexs.at(slot)), false);
        icon.SetInfoButton(false, true);
    }
}

void Quest_QuestWavePopup::ShowProgress(const WaveProgress& wave) {
    const bool isComplete = wave.IsComplete();
    GetComponent<UI_State_Group>()->ChangeState(isComplete ? eStateList::Complete : eStateList::Normal);
    m_pState_Button->ChangeState(isComplete ? eStateList::Normal : eStateList::Disable);
    m_pText_Info->SetText(
        Localization::Get(isComplete ? "popup_questwave_desc_complete" : "popup_questwave_desc_progressing"));

    const Ref<ProgressBar> bar = m_pProgressBar->GetComponent<ProgressBar>();
    bar->Init();
    bar->SetImageComplete(isComplete);
    bar->SetMaskImageSize(wave.Ratio());
    m_pQuestCountText->SetText(wave.Label());
    m_pQuestCountText->SetMaterial(
        MaterialPresetHelper::GetPresetMaterial(isComplete ? TMPMaterialPreset::Brown : TMPMaterialPreset::Cyan));
}

void Quest_QuestWavePopup::OnButton_Claim() {
    // Reads and clears the flag in one step, so a second tap during the same opening pays nothing.
    if (!std::exchange(_canClaim, false)) return;
    const Ptr<InfoManager> player = InfoManager::Instance();
    player->RewardList->AddRewardItems(_rewardItemIndexs);
    SoundManager::Instance()->PlayOneShot("reward_item");
    player->Quest->SetNextQuestWave();
    // Only now does the reward stack stand where the items will find it.
    FlyRewards();
    SetActive(false);
}

void Quest_QuestWavePopup::FlyRewards() {
    const Vec3 target = _dataStack->QuestManage->GetRewardListPos();
    for (size_t slot = 0; slot < std::min(_rewardAnims.size(), _rewardItemIndexs.size()); ++slot) {
        const Ref<RewardAnimation> flight = _rewardAnims.at(slot);
        if (!flight) continue;  // It was in the air when an earlier scene ended.
        // The flight moves to the top layer because the popup closes right after the claim and
        // would hide its own children.
        flight->GetNode().SetParent(_dataStack->TopLayer_ForQuest);
        flight->GetNode().SetLocalScale(1);
        // On landing the callback returns the node to the popup, ready for the next claim.
        flight->Play(_rewardItemIndexs.at(slot), _rewardIcons.at(slot)->GetNode().Position(), target,
                     [flight, home = Ref<Node>(GetNode())] { flight->GetNode().SetParent(home); });
    }
}

void Quest_QuestWavePopup::OnButton_CantClaim() {
    CommonUIHelper::Instance()->OnCreateToastMessage("toast_message_not_complete_quest_wave");
}

}  // namespace game
