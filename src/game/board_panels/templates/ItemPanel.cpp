/*
 * Builds the panel in the bottom bar that describes the selected item. It holds four blocks on one
 * tray: a hint for when nothing is selected, the item with its buttons, the result of a sale or
 * removal, and the cooking tool, which has three panels of its own. A state group shows one block
 * at a time, while the components BottomDescriptionManage and Bottom_CookInfoManage receive the
 * parts and fill them in. Blocks share the same boxes for icon and main button, so switching does
 * not move them. Buttons are built before the text areas that have to keep clear of them.
 */
#include "game/board_panels/templates/PanelParts.h"

#include <algorithm>

#include "game/board_panels/BottomDescriptionManage.h"
#include "game/board_panels/Bottom_CookInfoManage.h"
#include "game/board_panels/ItemIconManage.h"
#include "game/board_panels/templates/DoubleTapGuard.h"
#include "game/board_panels/templates/ItemIcon.h"
#include "game/board_panels/templates/KeepClearOf.h"
#include "game/data/Metadata.h"
#include "game/ui/kit/Kit.h"
#include "game/ui/kit/StripedGauge.h"
#include "game/ui/states/UI_State_Group.h"
#include "game/ui/states/UI_State_Sprite.h"

namespace game {
namespace {

using enum eStateList;
using kit::Tone;

// Centred at 92 and 144 wide, the icon ends at 164, which leaves a gap of 8 before the texts at
// 172.
constexpr kit::Box kIcon{92, 2, 144, 144, Anchor::Left};
/// Where the texts begin, right of the icon.
constexpr float kTextLeft = 172;
/// Every block has its main button here, so that one tutorial hole fits them all.
constexpr kit::Box kMainButton{-110, -18, 176, 112, Anchor::Right};
// Measured from the right edge, this spans 314 to 206 and the main button 198 to 22, so they stand
// side by side with 8 between them.
constexpr kit::Box kAdButton{-260, -18, 108, 112, Anchor::Right};
// One title over both buttons: it spans 313 to 23 from the right. Its height of 62 is also where
// AddTitle puts a single button's title, as the button's top is at -18 + 56 = 38 and the title
// sits 24 above that.
constexpr kit::Box kSharedTitle{-168, 62, 290, 42, Anchor::Right};
constexpr kit::LabelStyle kTitleStyle = kit::kNote.Tinted(kit::kCocoa);
constexpr kit::LabelStyle kTextStyle = kit::kNote.Sized(34).Tinted(Color::Hex(0x855A3A)).Aligned(Anchor::TopLeft);

// The width is taken from the button, plus 12, so the button must have its size already. With no
// key the text stays empty until the panel sets it.
Text& AddTitle(Button& button, const std::string& key = {}) {
    return kit::Label(button.GetNode(), "Title", key, {0, 24, button.GetNode().Size().x + 12, 42, Anchor::Top},
                      kTitleStyle)
        .SetWrap(false);
}

Button& AddPriceButton(Node& block, std::string name, const std::string& icon, Tone tone) {
    Button& button = kit::PriceButton(block, std::move(name), icon, "", kMainButton, tone);
    kit::IconOf(button).GetNode().SetSize({54, 54});
    // An icon of 54 and a label of at most 92 make 146, which leaves 30 of the button's 176 for
    // gaps and margins. The limit needs wrapping to be off, or a long price would break into two
    // lines.
    kit::LabelOf(button).SetWrap(false).SetFontSize(40).GetComponent<LayoutElement>()->SetMaxWidth(92);
    return button;
}

Button& AddAdButton(Node& block) {
    return kit::IconButton(block, "Ad", "icon_ad", kAdButton, Tone::Sky);
}

/// The area between the icon and whichever of these buttons is the first that shows.
Node& AddTextArea(Node& block, std::vector<Ref<Node>> buttons) {
    // The right inset of 30 is the plain limit; KeepClearOf gets the buttons in order of
    // preference, so callers list the one that reaches furthest left first.
    Node& area = kit::Group(block, "Texts", kit::Fill(kTextLeft, 20, 30, 22));
    area.Add<KeepClearOf>(std::move(buttons));
    return area;
}

Text& AddName(Node& area) {
    Text& name =
        kit::PlainLabel(area, "Name", "", kit::Fill(), kit::kBody.Sized(40).Aligned(Anchor::Left)).SetWrap(false);
    // Turns the filled box into a strip of 50 along the top that still follows the area's width.
    // The description starts at 52, just below it.
    name.GetNode().SetAnchors(Anchor::TopLeft, Anchor::TopRight).SetOffsets({0, -50}, {0, 0});
    return name;
}

Text& AddDescription(Node& area) {
    return kit::PlainLabel(area, "Description", "", kit::Fill(0, 52, 0, 0), kTextStyle).SetLineSpacing(0.92f);
}

Node& AddEmptyBlock(Node& panel) {
    Node& block = kit::Group(panel, "Nothing");
    kit::Picture(block, "Paw", "kit_paw", {104, 6, 92, 92, Anchor::Left}, kit::kBiscuit).GetNode().SetLocalRotation(14);
    kit::Label(block, "Hint", "board_bottom_desc_none", kit::Fill(kTextLeft, 24, 60, 36), kit::kNote.Sized(34));
    return block;
}

// Four of these buttons share the main box and would cover one another, so the panel has to choose
// which one shows. The ad button has a box of its own and can stand next to any of them. Keeping
// the row in a field lets the whole set be switched together.
void AddItemButtons(BottomDescriptionManage& panel, Node& row) {
    panel.m_pItemInfo_Button = row;
    panel.m_pItemInfo_TwoButtonTitle = kit::Label(row, "SharedTitle", "", kSharedTitle, kTitleStyle).SetWrap(false);
    panel.m_pADButton = AddAdButton(row);
    panel.m_pADTitle = AddTitle(*panel.m_pADButton);
    panel.m_pDiscardButton = kit::IconButton(row, "Remove", "panel_bin", kMainButton, Tone::Berry);
    panel.m_pDiscardTitle = AddTitle(*panel.m_pDiscardButton);
    panel.m_pGoldButton = AddPriceButton(row, "Sell", "top_coin", Tone::Leaf);
    panel.m_pGoldAmount = kit::LabelOf(*panel.m_pGoldButton);
    panel.m_pGoldTitle = AddTitle(*panel.m_pGoldButton);
    panel.m_pJewelButton = AddPriceButton(row, "Jewels", "top_jewel", Tone::Plum);
    panel.m_pJewelAmount = kit::LabelOf(*panel.m_pJewelButton);
    panel.m_pJewelTitle = AddTitle(*panel.m_pJewelButton);
    panel.m_pTimerButton = AddPriceButton(row, "Open", "icon_clock", Tone::Leaf);
    panel.m_pTimerAmount = kit::LabelOf(*panel.m_pTimerButton);
    panel.m_pTimerTitle = AddTitle(*panel.m_pTimerButton);
}

Node& AddItemBlock(BottomDescriptionManage& panel) {
    Node& block = kit::Group(panel.GetNode(), "Item");
    panel.m_pItem_Icon_Normal = AddItemIcon(block, "Icon", kIcon);
    AddItemButtons(panel, kit::Group(block, "Buttons"));
    // The ad button and the shared title come first because they reach furthest left, to about 314
    // from the right edge. When neither shows, the text can run on to the main button at 198.
    Node& texts = AddTextArea(block, {panel.m_pADButton->GetNode(), panel.m_pItemInfo_TwoButtonTitle->GetNode(),
                                      panel.m_pDiscardButton->GetNode(), panel.m_pGoldButton->GetNode(),
                                      panel.m_pJewelButton->GetNode(), panel.m_pTimerButton->GetNode()});
    panel.m_pItemInfo_ItemName = AddName(texts);
    panel.m_pItemInfo_ItemDescription = AddDescription(texts);
    return block;
}

Node& AddSoldBlock(BottomDescriptionManage& panel) {
    // The right inset of 212 stays 14 clear of the undo button, whose left edge is 198 from the
    // right. The same box serves both messages, since an item is either removed or sold.
    constexpr kit::Box kLine = kit::Fill(kTextLeft, 24, 212, 36);
    Node& block = kit::Group(panel.GetNode(), "Sold");
    panel.m_pItem_Icon_Discard = AddItemIcon(block, "Icon", kIcon);
    panel.m_pDiscardDescText = kit::Label(block, "Removed", "", kLine);
    // The removal message is a single text, so its own node is what gets switched; the sale needs
    // a group for the text and the coins.
    panel.m_pDiscard = panel.m_pDiscardDescText->GetNode();

    Node& line = kit::Group(block, "Paid", kLine);
    panel.m_pSell = line;
    panel.m_pSellText = kit::Label(line, "Text", "", {0, 40, 360, 54});
    panel.m_pSellCurrencyAmount = kit::Counter(line, "Gold", "top_coin", {6, -28, 170, 64}).amount;

    panel.m_pReturnButton = kit::IconButton(block, "Undo", "panel_undo", kMainButton, Tone::Honey);
    panel.m_pReturnTitle = AddTitle(*panel.m_pReturnButton);
    return block;
}

// Reads the limits from the metadata when the panel is built, so they must be loaded by then. The
// result is 0 when there are no tools.
int MostIngredientsOfATool() {
    int most = 0;
    for (const auto& [cooker, count] : Metadata::IngameCooker.maxIngredientCountByCooker) most = std::max(most, count);
    return most;
}

void AddIngredientPlaces(Bottom_CookInfoManage& cook, Node& area) {
    ScrollRect& row = kit::ScrollRow(area, "Ingredients", kit::Fill(-12, 38, -4, -4), 6);
    // Makes as many cards as the largest tool can take; smaller tools use part of them. The
    // variable is only a counter. Images and buttons are appended in pairs, so the same index in
    // both lists means the same card.
    for (int i = MostIngredientsOfATool(); i > 0; --i) {
        Node& card = kit::Card(*row.content, "Ingredient", kit::Sized(80, 96));
        card.GetComponent<Image>()->SetBorderScale(0.7f);
        cook._ingredientImgs.emplace_back(kit::Icon(card, "Image", "", kit::Fill(6, 6, 6, 14)));
        // The cross is only a picture. The button is the whole card, which gives a much larger
        // target than the 34 of the cross.
        kit::Icon(card, "Out", "kit_close", {-12, -10, 34, 34, Anchor::TopRight});
        cook._ingredientButtons.emplace_back(kit::MakeButton(card));
    }
}

Node& AddReadyBlock(Bottom_CookInfoManage& cook) {
    Node& block = kit::Group(cook.GetNode(), "Ready");
    cook._cookerItemIcon = AddItemIcon(block, "Icon", kIcon);
    Button& start = kit::BlankButton(block, "Start", kMainButton);
    Node& face = start.GetNode();
    cook._startCookButton = start;
    cook._cookItemImage = kit::Icon(face, "Dish", "", {0, 7, 88, 88});
    Node& unknown = kit::PlainLabel(face, "NoDish", "?", {0, 7, 88, 88}, kit::kTitle).GetNode();
    AddTitle(start, "board_bottom_desc_cook_start");
    // One state change switches the button's sprite and its contents together: Normal gives the
    // leaf button with the dish, Disable the grey one with the question mark.
    cook._startGroup = face.Add<UI_State_Group>()
                           .Sprites(face, {{Normal, "kit_button_leaf"}, {Disable, "kit_button_grey"}})
                           .ShowOnlyIn(cook._cookItemImage->GetNode(), {Normal})
                           .ShowOnlyIn(unknown, {Disable});

    Node& area = AddTextArea(block, {face});
    cook._cookerName = AddName(area);
    AddIngredientPlaces(cook, area);
    return block;
}

Node& AddCookingBlock(Bottom_CookInfoManage& cook) {
    constexpr float kWidth = 268;
    Node& block = kit::Group(cook.GetNode(), "Cooking");
    cook._cookerItemIconInCooking = AddItemIcon(block, "Icon", kIcon);
    cook._adButton = AddAdButton(block);
    // Jewels and boosts pay for the same thing and share the main box, so one of the two shows at
    // a time. Both are given to the text area below, which follows whichever is visible.
    cook._jewelButton = AddPriceButton(block, "Jewels", "top_jewel", Tone::Plum);
    cook._jewelCostText = kit::LabelOf(*cook._jewelButton);
    cook._skipTicketButton = AddPriceButton(block, "Boosts", "top_cookboost", Tone::Honey);
    cook._cookBoostCostText = kit::LabelOf(*cook._skipTicketButton);
    AddTitle(*cook._jewelButton, "board_bottom_desc_item_time_skip");
    AddTitle(*cook._skipTicketButton, "board_bottom_desc_item_time_skip");

    cook._cookerNameInCooking =
        AddName(AddTextArea(block, {cook._jewelButton->GetNode(), cook._skipTicketButton->GetNode()}));
    const kit::StripedGaugeParts gauge =
        kit::StripedGauge(block, "Gauge", {kTextLeft + kWidth / 2, 12, kWidth, 48, Anchor::Left});
    cook._progressBar = gauge.bar;
    cook._cookingRemainTime = gauge.label.SetFontSize(32);
    cook._cancelButton = kit::TextButton(block, "Cancel", "button_cancel",
                                         {kTextLeft + kWidth / 2, -47, 190, 62, Anchor::Left}, Tone::Cream);
    // At 62 the button is low for a finger, so its touch area reaches beyond the picture.
    cook._cancelButton->GetComponent<Image>()->SetRaycastMargin(16);
    return block;
}

Node& AddCompleteBlock(Bottom_CookInfoManage& cook) {
    Node& block = kit::Group(cook.GetNode(), "Complete");
    // Added before the icon so that it glows behind it; at 176 it extends 16 beyond the icon on
    // each side.
    kit::Shine(block, "Shine", {kIcon.x, kIcon.y, 176, 176, Anchor::Left});
    cook._cookerItemIconInComplete = AddItemIcon(block, "Icon", kIcon);
    cook._completeCookButton = kit::IconButton(block, "Collect", "panel_cloche", kMainButton, Tone::Leaf);
    AddTitle(*cook._completeCookButton, "board_bottom_desc_cook_collect");
    Node& texts = AddTextArea(block, {cook._completeCookButton->GetNode()});
    cook._cookerNameInComplete = AddName(texts);
    cook._description = AddDescription(texts);
    return block;
}

// The component sits on the parent of the three panels and can switch between them without the
// outer state group, which only knows the cook block as a whole.
Bottom_CookInfoManage& AddCookBlock(Node& panel) {
    auto& cook = kit::Group(panel, "Cook").Add<Bottom_CookInfoManage>();
    cook._ingredientsPanel = AddReadyBlock(cook);
    cook._cookingPanel = AddCookingBlock(cook);
    cook._completePanel = AddCompleteBlock(cook);
    return cook;
}

}  // namespace

BottomDescriptionManage& AddItemPanel(Node& bar, kit::Box box) {
    Image& tray = kit::Picture(bar, "ItemPanel", "panel_tray", box);
    // The tray itself takes taps, including those that land between the buttons.
    tray.SetRaycastTarget(true);
    Node& root = tray.GetNode();
    auto& panel = root.Add<BottomDescriptionManage>();
    panel._bg = root.Add<UI_State_Sprite>();
    // These states are separate from the ones of the group below, although the names are the same:
    // Index_1 is the cooking tray here, but the item block there.
    panel._bg->UI_Image = {{Index_0, Sprite::Named("panel_tray")},
                           {Index_1, Sprite::Named("panel_tray_cooking")},
                           {Index_2, Sprite::Named("panel_tray_done")}};

    panel.m_pNone = AddEmptyBlock(root);
    panel.m_pItemInfo = AddItemBlock(panel);
    panel.m_pItem_Discard = AddSoldBlock(panel);
    panel._cookInfo = AddCookBlock(root);
    // Registers each block for exactly one index, so choosing a state hides the other three.
    panel._uiStateGroup = root.Add<UI_State_Group>()
                              .ShowOnlyIn(*panel.m_pNone, {Index_0})
                              .ShowOnlyIn(*panel.m_pItemInfo, {Index_1})
                              .ShowOnlyIn(*panel.m_pItem_Discard, {Index_2})
                              .ShowOnlyIn(panel._cookInfo->GetNode(), {Index_3});
    // Has to follow the registrations, because the blocks are created visible. The panel starts
    // with the hint for no selection.
    panel._uiStateGroup->ChangeState(Index_0);

    auto& guard = root.Add<DoubleTapGuard>();
    // Runs last so that it meets the buttons of all blocks. The argument true includes inactive
    // nodes; without it, buttons in the blocks just hidden would be left unguarded. A button added
    // after this point has to be passed to Guard separately.
    for (const Ref<Button>& button : root.GetComponentsInChildren<Button>(true)) guard.Guard(*button);
    return panel;
}

}  // namespace game
