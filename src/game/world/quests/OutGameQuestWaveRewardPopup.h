#pragma once

#include <string>
#include <vector>

#include "engine/ui/UiFwd.h"
#include "game/data/progress/OutGameQuestWaveInfo.h"
#include "game/ui/BaseUI.h"

namespace game {

class BottomPart;
class DataStack_InGame;
class SimpleRewardItemIcon;
class TopPart;

/// Celebrates a full star wave. The wave is paid as the popup opens, so claiming only lets the icons fly; an ad pays
/// the same again.
class OutGameQuestWaveRewardPopup : public BaseUI {
public:
    static constexpr const char* kOpenedEvent = "OpenChestDone";

    void OnActive() override;
    void OnInactive() override;

    /// Shows the rewards and pays them.
    void SetUp();
    void OnCompleteOpenAnimation(const std::string& customEventName);
    void ShowAd();
    void ClaimRewards();
    void PlayRewardAnimations();
    /// The second payment, after an ad.
    void GetReward();
    /// Hides the popup once the icons have landed.
    Task<> Close();
    void CheckAndShowStarterPackage();

    Ref<AnimationEvent> _animationEvent;
    std::vector<Ref<SimpleRewardItemIcon>> _rewards;
    /// Holds the two buttons. The opening clip shows it.
    Ref<Animator> _buttonAnim;
    Ref<Button> _adButton, _claimButton;
    Ref<TopPart> _top;
    Ref<BottomPart> _bottom;

protected:
    void Awake() override;

private:
    void SetButtonsInteractable(bool isInteractable);

    Ptr<const OutGameQuestWaveInfo::Info> _currentWaveInfo;
    Shared<DataStack_InGame> _dataStack;
    /// The wave was paid at this opening, and the popup is not yet closing.
    bool _doneRewarded = false;
    Vec3 _jewelStartPos{0}, _energyStartPos{0}, _cookBoostStartPos{0}, _itemStartPos{0};
};

}  // namespace game
