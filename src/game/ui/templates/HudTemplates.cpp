/*
 * Puts the in-game HUD together in code and fills the reference fields of its managers. AddHud
 * makes the canvas with a safe area, and below that the quest buttons, the bottom bar, the side
 * column and the top bar. The builders of the bars and the column create the nodes, add the
 * component that drives them and store the buttons, icons and texts in its fields. AddUIManager
 * stands apart from the HUD and prepares the hint hand and the popup canvas.
 */
#include "game/ui/SetSafeAreaUI.h"
#include "game/ui/UIManager.h"
#include "game/ui/hud/CommonUIManage.h"
#include "game/ui/hud/UI_BottomManage.h"
#include "game/ui/hud/UI_SubManage.h"
#include "game/ui/hud/UI_TopManage.h"
#include "game/ui/templates/HudParts.h"
#include "game/ui/templates/UiTemplates.h"
#include "game/world/templates/WorldTemplates.h"

namespace game {
namespace {

Button& AddPlus(Node& counter) {
    return kit::PictureButton(counter, "Plus", "icon_plus", {-30, 2, 60, 60, Anchor::Right});
}

Node& AddLevelUpEffect(Node& level) {
    // Stars, twinkle and arrow share this one group, so the caller can show or hide the whole
    // effect through a single node.
    Node& effect = kit::Group(level, "LevelUp");
    kit::Burst(effect, "Stars", kit::Bits::Stars, 150, {-50, 0});
    kit::Twinkle(effect, "Twinkle", kit::Fill());
    kit::Bob(kit::Icon(effect, "Arrow", "icon_arrow_up", {52, -4, 64, 64}).GetNode(), 12, 0.8f);
    return effect;
}

Node& AddSideButtons(Node& parent) {
    constexpr kit::Box kButton = kit::Sized(116, 120);
    Node& column = kit::Column(parent, "Side", {-72, -310, 120, 330, Anchor::TopRight}, 18);
    auto& side = column.Add<UI_SubManage>();
    side.m_pObject_Settings = kit::RoundButton(column, "Settings", "icon_settings", kButton);
    side.m_pObject_Save = kit::RoundButton(column, "Save", "icon_save", kButton);
    side.m_pObject_Mail = kit::RoundButton(column, "Mail", "icon_mail", kButton);
    side.m_pObject_ScreenShot = kit::RoundButton(column, "ScreenShot", "icon_camera", kButton);

    Node& settings = side.m_pObject_Settings->GetNode();
    // Hangs on the settings button, at its upper left, and so moves and hides along with it.
    side.m_pObject_RewardJewel =
        kit::Bob(kit::Icon(settings, "LinkReward", "top_jewel", {-46, 34, 56, 56}).GetNode(), 8);
    // The disc lies over the save button and covers as much of it as its fill says. It becomes a
    // child of that button, so m_pObject_Save has to be set first.
    side.m_pObject_Save_Dim = kit::Picture(side.m_pObject_Save->GetNode(), "CoolDown", "kit_disc", {0, 2, 108, 108},
                                           kit::kDim.WithAlpha(0.55f))
                                  .SetFill(FillFrom::CounterClockwise);
    side.m_pObject_Save_Dim->GetNode().SetActive(false);
    return column;
}

Node& AddBottomBar(Node& parent) {
    // A centre 130 above the bottom anchor and a height of 260 put the lower edge exactly on that
    // of the parent.
    Node& bar = kit::Group(parent, "Bottom", {0, 130, kScreenWidth, 260, Anchor::Bottom});
    auto& bottom = bar.Add<UI_BottomManage>();
    bottom.m_pInGameButton = kit::MakeButton(AddBoardButtonFace(bar, "BoardButton"));

    // The row's right edge is at -418 + 148 = -270 and the board button's left edge at -140 - 108
    // = -248, which leaves a gap of 22. Widening either means moving the other.
    Node& row = kit::Row(bar, "Extras", {-418, 100, 296, 136, Anchor::BottomRight}, 18, Anchor::Right);
    bottom._fortuneCookieButton = kit::IconButton(row, "FortuneCookie", "icon_cookie", kit::Sized(132, 136));
    bottom._fortuneCookieButton->onClick.AddPersistent(&bottom, &UI_BottomManage::OnClickFortuneCookieButton);
    kit::Pulse(kit::IconOf(*bottom._fortuneCookieButton).GetNode());
    bottom.m_pCollectionButton = kit::IconButton(row, "Collection", "icon_book", kit::Sized(132, 136));
    bottom.m_pCollectionRedDot = kit::Pulse(kit::RedDot(bottom.m_pCollectionButton->GetNode()), 0.15f);
    return bar;
}

}  // namespace

UI_TopManage& AddTopBar(Node& parent) {
    Node& bar = kit::Group(parent, "Top", kTopBarBox);
    auto& top = bar.Add<UI_TopManage>();
    const TopBarParts parts = AddTopBarParts(bar, true);
    top.m_IsScene = true;

    top.m_pUserLevel = kit::MakeButton(parts.level);
    top.m_pLevelText = parts.levelNumber;
    top.m_pLevelFillAreaImage = parts.expFill;
    top.m_pLevelUpEffect = AddLevelUpEffect(parts.level);

    // The energy icon's position is read as that of its left edge.
    Node& energyIcon = parts.energy.icon.GetNode();
    // With the pivot at the left edge, the same position would draw the icon half its width too
    // far right. Taking that half off keeps it in place: an icon 80 wide centred at x = 40 gets x
    // = 0.
    energyIcon.SetPivot(Anchor::Left)
        .SetAnchoredPosition(energyIcon.AnchoredPosition() - Vec2(energyIcon.Size().x / 2, 0));
    top.m_pEnergyIcon = energyIcon;
    top.m_pEnergyBG = kit::MakeButton(parts.energy.node);
    top.m_pEnergyPlusIcon = AddPlus(parts.energy.node);
    top.m_pEnergyText = parts.energy.amount;
    // Both fields lead to the same label, once as a node and once as a text, so hiding the node
    // hides the time as well.
    top.m_pEnergyChargeTime = parts.energyCountdown.GetNode();
    top.m_pEnergyChargeText = parts.energyCountdown;

    top.m_pGoldIcon = parts.gold.icon.GetNode();
    top.m_pGoldText = parts.gold.amount;

    top.m_pJewelBG = kit::MakeButton(parts.jewel.node);
    top.m_pJewelIcon = parts.jewel.icon.GetNode();
    top.m_pJewelPlusIcon = AddPlus(parts.jewel.node);
    top.m_pJewelText = parts.jewel.amount;

    // It takes the same box as the jewel counter and starts hidden. Whoever shows one has to hide
    // the other, or they overlap.
    const kit::CounterParts boost = kit::Counter(bar, "CookBoost", "top_cookboost", kJewelCounterBox);
    top._cookBoost = boost.node.SetActive(false);
    top._cookBoostAmount = boost.amount;

    top.m_pShop = kit::PictureButton(bar, "Shop", "icon_shop", {-62, 2, 108, 108, Anchor::Right});
    top.m_pShopRedDot = kit::Pulse(kit::RedDot(top.m_pShop->GetNode(), "RedDot", {-24, -24}), 0.15f);
    top._levelRewardHigjlightHand = kit::Hand(bar, "LevelHand", {-450, -26}).GetNode().SetLocalScale(0.8f);
    return top;
}

void AddHud(Node& sceneRoot) {
    Node& canvas = kit::Layer(sceneRoot, "Hud", kit::Order::Hud);
    canvas.Add<CanvasGroup>();
    auto& hud = canvas.Add<CommonUIManage>();
    Node& safeArea = kit::Group(canvas, "SafeArea");
    safeArea.Add<SetSafeAreaUI>();
    hud.m_pSafeArea = safeArea;
    hud.m_pUI_Quest = kit::Group(safeArea, "HousingQuest");
    AddHousingQuestButtons(*hud.m_pUI_Quest);
    hud.m_pUI_Bottom = AddBottomBar(safeArea);
    hud.m_pUI_Sub = AddSideButtons(safeArea);
    hud.m_pUI_Top = AddTopBar(safeArea).GetNode();
}

UIManager& AddUIManager(Node& sceneRoot) {
    Node& node = sceneRoot.AddChild("UIManager");
    auto& manager = node.Add<UIManager>();
    // The hand has a canvas of its own, so that its order is set apart from that of the popup
    // canvas.
    Node& handCanvas = node.AddChild("HintHand").Add<Canvas>(kit::Order::HintHand).GetNode();
    manager._regularHintHand = kit::Hand(handCanvas, "Hand");
    manager._regularHintHand->GetNode().SetActive(false);
    manager._popupCanvas = kit::Layer(node, "Popups", kit::Order::Popup);
    return manager;
}

}  // namespace game
