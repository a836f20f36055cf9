#pragma once

#include "game/ui/UI_MonoBehaviour.h"

namespace game {

/// The top bar of both views: level, energy, gold, jewels or cooking boosts, and the shop button. After a level-up it
/// stays full, with the old number, until the player taps it.
class UI_TopManage : public UI_MonoBehaviour {
public:
    void Init();
    void OnCurrencyChanged();
    void OnChangeEXPValue();
    /// The level has just risen.
    void OnChangeUILevel();
    /// Ends the level-up display.
    void OnChangeUILevel_CurrentLevel();
    void ShowLevelRewardHighlightHand();
    void RefreshRedDot();
    /// Shows the cooking boosts in place of the jewels.
    void ActiveCookBoostUI(bool active);
    void ActiveShop(bool active);

    void OnButton_ShowEnergyChargePopup();
    void OnButton_ShowShop_JewelSection();
    void OnButton_ShowUserLevelUpRewardPopup();
    void OnButton_ShowShop();

    // Targets of reward flights and tutorial hands.
    Vec3 GetGoldIconPosition() const;
    Vec3 GetLevelIconPosition() const;
    Vec3 GetEnergyIconPosition() const;
    Vec3 GetJewelIconPosition() const;
    Vec3 GetShopButtonPos() const;
    Vec2 GetGoldIconSize() const;
    Vec2 GetLevelIconSize() const;
    Vec2 GetEnergyIconSize() const;
    Vec2 GetJewelIconSize() const;
    Vec3 GetShopButtonSize() const;

    /// The bar of the in-game scene decides by itself whether its shop button shows.
    bool m_IsScene = false;
    Ref<Button> m_pUserLevel;
    Ref<Text> m_pLevelText;
    Ref<Node> m_pLevelUpEffect;
    Ref<Image> m_pLevelFillAreaImage;
    /// Its node also carries the state group: Index_0 is the normal look, Index_1 infinite energy.
    Ref<Button> m_pEnergyBG;
    Ref<Node> m_pEnergyIcon;
    Ref<Button> m_pEnergyPlusIcon;
    Ref<Text> m_pEnergyText;
    Ref<Node> m_pEnergyChargeTime;
    Ref<Text> m_pEnergyChargeText;
    Ref<Node> m_pGoldIcon;
    Ref<Text> m_pGoldText;
    Ref<Button> m_pJewelBG;
    Ref<Node> m_pJewelIcon;
    Ref<Button> m_pJewelPlusIcon;
    Ref<Text> m_pJewelText;
    Ref<Button> m_pShop;
    Ref<Node> _cookBoost;
    /// These three are optional.
    Ref<Node> m_pShopRedDot;
    Ref<Text> _cookBoostAmount;
    Ref<Node> _levelRewardHigjlightHand;

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    void BindButtons();

    bool m_IsLevelUp = false;
    bool m_IsInfiniteEnergy = false;
};

}  // namespace game
