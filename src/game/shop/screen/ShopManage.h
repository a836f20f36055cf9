#pragma once

#include "engine/assets/Template.h"
#include "engine/ui/UiFwd.h"
#include "game/core/RewardType.h"
#include "game/player/enums/CyclePackageType.h"
#include "game/ui/BaseUI.h"

namespace game {

class ChestPanel;
class CyclePackagePanel;
class DailyDealPanel;
class DailyFreePanel;
class JewelPanel;
class MagicCardPanel;
class ShopPackagePanel;
class StarterPackagePanel;
class UI_State_Group;

/// The shop screen: a list of eight sections, which it sets up and redraws, and the flight of a bought reward. It lives
/// as long as the scene and keeps nothing about purchases; that is all in UserData_Shop.
class ShopManage : public BaseUI {
public:
    /// Once per scene; a second call changes nothing.
    void Init();
    /// Every section is redrawn; while the shop's step is due, the list glides to the free gift.
    void OnActive() override;
    /// A tutorial step shown over the shop is hidden with it.
    void OnInactive() override;
    /// The list starts at the top again next time.
    void OnButton_Close();
    /// Shows the shop at its end, where the jewels are.
    Task<> OpenJewelSection();

    // A section has new contents.
    void InitStarterPackage();
    void InitCyclePackage();
    void InitDailyFree();
    void InitDailyDeal();
    void InitMagicCard();
    void InitChest();
    void InitJewel();

    /// Hides the carousel when no package is on offer.
    void RefreshPackage();
    /// Only that period's package.
    void RefreshCycle(CyclePackageType eType);
    void RefreshDailyFree();
    void RefreshDailyDeal();
    void RefreshMagicCard();
    void RefreshChest();
    void RefreshJewel();
    /// The daily deals, magic cards and chests; the other sections have no dot.
    void RefreshRedDot();

    // For the tutorial: the centres of the first free cell and of its button, in the world.
    Vec3 GetDailyFreePanelPos() const;
    Vec3 GetDailyFreeButtonPos() const;

    /// Flies a reward to its counter, or an item to the board button. It also frees the list that the tutorial held.
    void ItemPurchaseAnimation(Vec3 vStartPos, RewardType eType, int nItemIndex, int nAmount, Action pAction = {});
    /// For an item, and without touching the list.
    void ItemPurchaseAnimation(Vec3 vStartPos, int nItemIndex, int nAmount, Action onComplete = {});

    Ref<ScrollRect> m_pShopScroll_Item;
    /// The list that the tutorial moves and holds still.
    Ref<ScrollRect> _rootScrollView;
    Ref<Button> m_pButton_Close;
    Ref<Text> m_pText_ItemCategory;
    Ref<UI_State_Group> m_pUI_State_Group;
    /// The flying icon; it carries a SimpleRewardItemIcon.
    Template m_pPrefab_RewardItem;
    Ref<Node> m_vJewelPos, m_vEnergyPos, m_vInGamePos;
    /// The board button, shown for a flight.
    Ref<Node> m_pBottomUI;
    Ref<ShopPackagePanel> _packagePanel;
    Ref<StarterPackagePanel> _starterPackagePanel;
    Ref<CyclePackagePanel> _cyclePackagePanel;
    Ref<DailyFreePanel> _dailyFreePanel;
    Ref<DailyDealPanel> _dailyDealPanel;
    Ref<MagicCardPanel> _magicCardPanel;
    Ref<ChestPanel> _chestPanel;
    Ref<JewelPanel> _jewelPanel;

protected:
    void OnEnable() override;
    void Start() override;
    void OnDisable() override;

private:
    Task<> SnapToDailyFree();
    /// Empty for a reward that has no place on this screen.
    Ref<Node> FlightTargetOf(RewardType eType) const;
    void Fly(Node& icon, Vec3 start, Ref<Node> target, Action onLanded);
    void OnItemPurchaseAnimationDone(Ref<Node> pOb);

    bool _init = false;
};

}  // namespace game
