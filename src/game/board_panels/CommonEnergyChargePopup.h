#pragma once

#include <vector>

#include "engine/ui/UiFwd.h"
#include "game/ui/BaseUI.h"

namespace game {

class DataStack_InGame;
class RewardAnimation;

/// Sells energy for jewels, at a price that rises through the day, or for a watched ad. The very first refill is free.
/// After a purchase the energy flies to the top bar and the popup closes.
class CommonEnergyChargePopup : public BaseUI {
public:
    /// Prepares one opening; call it right after showing the popup.
    void Init();
    /// Does nothing while the tutorial shows.
    void Close();
    /// Writes the price to both labels, and answers it.
    int SetJewelCost();
    void SetAllButtonEnable(bool enable);

    void BuyFreeEnergy();
    void BuyWithJewel(int jewelCost) { Buy(jewelCost, *_jewelEnergyIcon); }
    void OnButton_BuyEnergy_byJewel_WithoutAD(int jewelCost) { Buy(jewelCost, *_otherJewelEnergyIcon); }
    void ShowAds();
    void OnDoneAdShow();

    void CheckTutorial();
    void CompleteTutorial();
    Vec3 GetClaimButtonPos() const;
    Vec3 GetClaimButtonSize() const;

    void OnInactive() override;
    void OnEnableComplete() override;

    // The "other" parts belong to the layout without the ad offer.
    Ref<Button> _bgButton, _closeButton;
    Ref<Text> _jewelCostText, _jewelEnergyAmount, _adEnergyAmount;
    Ref<Text> _otherJewlCostText, _otherJewelEnergyAmount;
    Ref<Button> _jewelButton, _adButton, _otherJewelButton;
    Ref<Node> _adsPanel, _noAdsPanel;
    Ref<Node> _jewelEnergyIcon, _adEnergyIcon, _otherJewelEnergyIcon;
    /// Seconds between two flights.
    float m_fDelayTime = 0.12f;
    std::vector<Ref<RewardAnimation>> _rewardAnimObjects;

protected:
    void Start() override;

private:
    void Buy(int jewelCost, const Node& icon);
    void GiveEnergy(int amount);
    void Fly(int flight, Vec3 start, Action onLanded = {});
    Task<> WaitForRewardAnimation(Vec3 start);
    void OnEnergyLanded();
    Task<> ActiveAllButton();

    Shared<DataStack_InGame> _dataStack;
};

}  // namespace game
