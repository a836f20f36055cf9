/*
 * Presents the reward of a completed star wave and offers a second payment for an ad. OnActive
 * fetches the wave, and SetUp lays out the icons, notes where they stand and completes the wave.
 * The buttons then lead to ClaimRewards, directly or after the ad, which plays the flights and
 * closes the popup after a delay. The flag _doneRewarded ties these steps together: it is set by
 * the payment, and it is cleared when closing begins.
 */
#include "game/world/quests/OutGameQuestWaveRewardPopup.h"

#include "engine/animation/Animator.h"
#include "engine/ui/Ui.h"
#include "game/core/SoundManager.h"
#include "game/data/Metadata.h"
#include "game/online/ADManager.h"
#include "game/player/InfoManager.h"
#include "game/shop/packages/PopupStarterPackage.h"
#include "game/ui/DataStack_InGame.h"
#include "game/ui/UIManager.h"
#include "game/ui/rewards/BottomPart.h"
#include "game/ui/rewards/SimpleRewardItemIcon.h"
#include "game/ui/rewards/TopPart.h"
#include "game/world/quests/RewardRow.h"

namespace game {
namespace {

/// It comes during the tutorial.
constexpr int kWaveWithoutAd = 1;
constexpr double kRewardFlightSeconds = 2;

// A reward the wave does not contain has no icon, and its position falls back to zero.
// PlayRewardAnimations tests the amounts, so it does not fly anything from there.
Vec3 PositionOf(Ref<SimpleRewardItemIcon> icon) {
    return icon ? icon->GetNode().Position() : Vec3(0);
}

}  // namespace

void OutGameQuestWaveRewardPopup::Awake() {
    BaseUI::Awake();
    _animationEvent->CustomAnimationEventHandler.Add(this, &OutGameQuestWaveRewardPopup::OnCompleteOpenAnimation);
    _adButton->onClick.Add(this, &OutGameQuestWaveRewardPopup::ShowAd);
    _claimButton->onClick.Add(this, &OutGameQuestWaveRewardPopup::ClaimRewards);
    _dataStack = DataStack_InGame::Current();
}

void OutGameQuestWaveRewardPopup::OnActive() {
    // The wave is held in a member because SetUp completes it: animations and the ad payment must
    // still use the amounts of the wave on show.
    _currentWaveInfo = Metadata::OutGameQuestWave.GetInfo(InfoManager::Instance()->OutGameQuest->CurrentWaveIndex());
    if (!_currentWaveInfo) return SetActive(false);
    SetUp();
    _buttonAnim->GetNode().SetActive(false);
    SetButtonsInteractable(true);
    _dataStack->BlockCameraMove = true;
    BaseUI::OnActive();
}

void OutGameQuestWaveRewardPopup::OnInactive() {
    BaseUI::OnInactive();
    _dataStack->BlockCameraMove = false;
    // The starter package is considered whenever this popup goes away, so that the two do not
    // compete for the screen.
    CheckAndShowStarterPackage();
}

void OutGameQuestWaveRewardPopup::SetUp() {
    SoundManager::Instance()->PlayOneShot("fortune_cookie_reward_pop");
    _top->Reset();
    _bottom->Reset();
    SetButtonsInteractable(false);

    const RewardRow::WaveIcons icons = RewardRow(_rewards).AddWave(*_currentWaveInfo);
    // The icons have only just been placed. Without a forced layout the positions read below could
    // still be those from before.
    Canvas::ForceUpdateCanvases();
    _jewelStartPos = PositionOf(icons.jewel);
    _energyStartPos = PositionOf(icons.energy);
    _cookBoostStartPos = PositionOf(icons.cookBoost);
    _itemStartPos = PositionOf(icons.item);

    _adButton->GetNode().SetActive(_currentWaveInfo->idx != kWaveWithoutAd);
    // The result decides the rest of the visit: if it is false, no icons fly and the ad button
    // does nothing, but claiming still closes the popup.
    _doneRewarded = InfoManager::Instance()->OutGameQuest->CompleteWave();
}

void OutGameQuestWaveRewardPopup::OnCompleteOpenAnimation(const std::string& customEventName) {
    // Other events of the clip are ignored.
    if (customEventName == kOpenedEvent) SetButtonsInteractable(true);
}

void OutGameQuestWaveRewardPopup::SetButtonsInteractable(bool isInteractable) {
    _adButton->SetInteractable(isInteractable);
    _claimButton->SetInteractable(isInteractable);
}

void OutGameQuestWaveRewardPopup::ClaimRewards() {
    SetButtonsInteractable(false);
    // The flag has to be tested before Close, which clears it right away.
    if (_doneRewarded) PlayRewardAnimations();
    Close().Forget();
}

void OutGameQuestWaveRewardPopup::ShowAd() {
    // Refuses an ad when the wave was not paid or the popup is already closing, so the second
    // payment cannot come without the first.
    if (!_doneRewarded) return;
    SetButtonsInteractable(false);
    const Ref<OutGameQuestWaveRewardPopup> self(this);
    // One of two callbacks answers. The first pays again and claims in one go; the second gives
    // the buttons back, so the player can still claim without the ad.
    ADManager::Instance()->ShowAD(
        [self] {
            self->GetReward();
            self->ClaimRewards();
        },
        [self] { self->SetButtonsInteractable(true); });
}

void OutGameQuestWaveRewardPopup::PlayRewardAnimations() {
    const OutGameQuestWaveInfo::Info& wave = *_currentWaveInfo;
    // Each flight is started without waiting for it, so they run side by side, and the delay in
    // Close has to be long enough for them.
    if (wave.reward_item > 0) _bottom->PlayAnim(_itemStartPos, wave.reward_item).Forget();
    if (wave.reward_jewel > 0) _top->PlayJewelRewardAnim(_jewelStartPos).Forget();
    if (wave.reward_energy > 0) _top->PlayEnergyRewardAnim(_energyStartPos).Forget();
    if (wave.reward_skip > 0) _bottom->PlayCookBoostAnim(_cookBoostStartPos).Forget();
}

// Pays straight from the wave's amounts and skips those that are 0. A wave with 5 jewels and no
// energy adds 5 jewels, plays their sound and leaves the energy alone.
void OutGameQuestWaveRewardPopup::GetReward() {
    const OutGameQuestWaveInfo::Info& wave = *_currentWaveInfo;
    const Ptr<InfoManager> player = InfoManager::Instance();
    const auto sounds = SoundManager::Instance();
    if (wave.reward_item > 0) {
        player->RewardList->AddRewardItem(wave.reward_item);
        sounds->PlayOneShot("reward_item");
    }
    if (wave.reward_jewel > 0) {
        player->UserData->AddJewel(wave.reward_jewel);
        sounds->PlayOneShot("reward_jewel");
    }
    if (wave.reward_energy > 0) {
        player->UserData->AddEnergy(wave.reward_energy);
        sounds->PlayOneShot("reward_energy");
    }
    if (wave.reward_skip > 0) {
        player->UserData->AddCookBoost(wave.reward_skip, "OUTGAME_QUEST_WAVE");
        sounds->PlayOneShot("reward_item");
    }
}

Task<> OutGameQuestWaveRewardPopup::Close() {
    // Cleared before the wait, so that the closing seconds already count as finished for ShowAd
    // and ClaimRewards.
    _doneRewarded = false;
    co_await Delay(kRewardFlightSeconds);
    SetActive(false);
}

void OutGameQuestWaveRewardPopup::CheckAndShowStarterPackage() {
    if (PopupStarterPackage::IsDue()) UIManager::Instance()->OpenStarterPackagePopup();
}

}  // namespace game
