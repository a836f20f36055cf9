#pragma once

#include "game/core/MonoSingleton.h"
#include "game/core/Prelude.h"

namespace engine {
class Animator;
}

namespace game {

class AllIapPopup;
class CookBoosterPopup;
class CookerTutorialPopup;
class LeftSidePanel;
class NotEnoughGoldPopup;
class OutGameQuestWaveRewardPopup;
class PopupStarterPackage;
class ShopManage;
class ShopRefreshPopup;
class UI_UserLevelUpRewardPopup;
class VideoBonusPopup;

/// The way to the in-game scene's own popups, and the owner of the hand that hints at the next move.
class UIManager : public MonoSingleton<UIManager> {
public:
    /// From now on every popup that opens hides the hint hand.
    void Init();

    void InitShop();
    void OpenShop();
    void OpenJewelShop();
    void OpenShopRefreshPopup();
    void OpenStarterPackagePopup();
    void OpenNotEnoughGoldPopup();
    void OpenCookBoosterPopup();
    void OpenVideoBonusPopup();
    void RefreshVideoBonusPopup();
    void RefreshLeftSidePanel();
    /// Makes the popup on first use.
    void OpenAllIapPopup();
    void OpenLevelUpRewardPopup();
    void CloseLevelUpRewardPopup();
    void RefreshLevelUpRewardPopup();
    void OpenCookerDescriptionPopup();
    void OpenOutGameWaveRewardPopup();

    // The hint hand. Positions are in the world of the canvas, and name the fingertip.
    void DisableRegularHand();
    void MoveRegularHandLoop(Vec3 startPos, Vec3 endPos);
    void PunchRegularHandLoop(Vec3 pos);
    /// Euler angles in degrees. The rotation stays until the next call.
    void RotateRegularHand(Vec3 angle);
    /// Lasts until the next move or pulse.
    void ScaleRegularHand(Vec3 scale);

    Ref<Node> _popupCanvas;
    Ref<ShopManage> Shop;
    Ref<UI_UserLevelUpRewardPopup> LevelUpRewardPopup;
    Ref<CookerTutorialPopup> _cookerTutorialPopup;
    Ref<OutGameQuestWaveRewardPopup> _outgameWaveRewardPopup;
    Ref<Animator> _regularHintHand;
    Ref<ShopRefreshPopup> _shopRefreshPopup;
    Ref<PopupStarterPackage> _starterPackagePopup;
    Ref<NotEnoughGoldPopup> _notEnoughGoldPopup;
    Ref<CookBoosterPopup> _cookBoosterPopup;
    Ref<VideoBonusPopup> _videoBonusPopup;
    Ref<LeftSidePanel> _leftSidePanel;

private:
    Node& ShowHandAt(Vec3 position, bool isPulsing);

    Ref<AllIapPopup> _allIapPopup;
};

}  // namespace game
