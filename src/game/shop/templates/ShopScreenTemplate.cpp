/*
 * Puts together the whole shop screen: a scrolling list of sections with the awning, title,
 * counters and close button over it. MakeShopScreen creates the window and the list, AddSections
 * fills the list from top to bottom, and AddHeader follows so that the awning covers the list's
 * upper edge. AddTimedSection builds the four kinds of timed section from one pattern and leaves
 * the contents of a cell to the FillCell overload for its type. Panels and their cells are stored
 * in the ShopManage component's fields, and looks that change later are declared in state groups.
 */
#include "game/shop/templates/ShopParts.h"

#include "game/data/IAPCategory.h"
#include "game/data/Metadata.h"
#include "game/shop/jewels/JewelItem.h"
#include "game/shop/jewels/JewelPanel.h"
#include "game/shop/packages/CyclePackagePanel.h"
#include "game/shop/packages/ShopPackagePanel.h"
#include "game/shop/packages/StarterPackagePanel.h"
#include "game/shop/screen/ShopManage.h"
#include "game/shop/screen/ShopWallet.h"
#include "game/shop/timed/ChestItem.h"
#include "game/shop/timed/ChestPanel.h"
#include "game/shop/timed/DailyDealItem.h"
#include "game/shop/timed/DailyDealPanel.h"
#include "game/shop/timed/DailyFreeItem.h"
#include "game/shop/timed/DailyFreePanel.h"
#include "game/shop/timed/JewelPricedItem.h"
#include "game/shop/timed/MagicCardItem.h"
#include "game/shop/timed/MagicCardPanel.h"
#include "game/shop/timed/TimedItem.h"
#include "game/ui/rewards/SimpleRewardItemIcon.h"
#include "game/ui/states/UI_State_Color.h"
#include "game/ui/templates/HudParts.h"

namespace game::shop_parts {
namespace {

using namespace kit;
using enum eStateList;

constexpr int kColumns = 3;
constexpr float kCellGap = 15;
// Three columns fill the inner width exactly: 3 * 306 + 2 * 15 = 948. A wider cell or gap no
// longer fits.
constexpr Vec2 kItemCell{306, 392}, kJewelCell{306, 484};
constexpr Box kCellButton{0, 76, 262, 104, Anchor::Bottom};
// The button reaches up to 76 + 52 = 128 and the stock pill starts at 160 - 24 = 136, which leaves
// 8 between them.
constexpr Box kCellStock{0, 160, 200, 48, Anchor::Bottom};
/// The list runs on behind the awning's scallops.
constexpr float kListTop = 226;

/// A section whose body is a grid with room for `cells`.
SectionParts AddGridSection(Node& list, std::string name, SectionOptions options, Vec2 cell, int cells) {
    // Rounds up to whole rows: 6 cells give 8 / 3 = 2, and 7 give 9 / 3 = 3. There must be at
    // least one cell, since the next line counts rows - 1 gaps.
    const auto rows = static_cast<float>((cells + kColumns - 1) / kColumns);
    // Two rows of item cells make 2 * 392 + 15 = 799. Whatever bodyHeight the caller had set is
    // replaced, in this function's own copy of the options.
    options.bodyHeight = rows * cell.y + (rows - 1) * kCellGap;
    const SectionParts section = AddSection(list, std::move(name), options);
    // The grid takes the place of the plain body, so cards added to section.body fall into its
    // cells.
    return {section.node, section.title, Grid(section.body, "Cells", Fill(), cell, Vec2(kCellGap), kColumns)};
}

std::string SlotName(int slot) {
    return "Slot" + std::to_string(slot);
}

/// The picture, the marks and the sold-out look that all timed cells have.
UI_State_Group& AddCellFace(TimedItem& cell) {
    Node& card = cell.GetNode();
    Picture(card, "Doily", "shop_doily", {0, -112, 200, 200, Anchor::Top});
    cell._itemImg = Icon(card, "Item", "icon_gift", {0, -108, 164, 164, Anchor::Top});
    cell._infoButton = PictureButton(card, "Info", "icon_info", {-40, -40, 52, 52, Anchor::TopRight});
    // Measured from the right edge: 20 - 306 = -286, which is 20 in from the left edge. This holds
    // just for cards as wide as kItemCell.
    cell._redDot = Pulse(RedDot(card, "RedDot", {20 - kItemCell.x, -18}), 0.15f);
    // The group is returned so that FillCell can add the rules of its own kind of cell to it.
    return card.Add<UI_State_Group>().GreyWhenDisabled(cell._itemImg->GetNode());
}

// The tone is not used here, but the parameter lets AddTimedSection call both overloads in the
// same way.
void FillCell(DailyFreeItem& cell, Tone) {
    cell._normalGroup = AddCellFace(cell);
    const StockParts stock = AddStock(cell.GetNode(), kCellStock);
    cell._remainBuyCountText = stock.count;
    cell._remainTextState = stock.color;
    cell._claimButton = PriceButton(cell.GetNode(), "Buy", "icon_ad", "", kCellButton);
    cell._textOnly = LabelOf(*cell._claimButton);
    // Index_0 is the green button without the ad icon, Index_1 the blue one with it.
    cell._normalGroup->ShowOnlyIn(IconOf(*cell._claimButton).GetNode(), {Index_1})
        .Sprites(cell._claimButton->GetNode(), {{Index_0, "kit_button_leaf"}, {Index_1, "kit_button_sky"}});
}

void FillCell(JewelPricedItem& cell, Tone tone) {
    Node& card = cell.GetNode();
    // Comes first because the rules at the end of this function extend the group it returns.
    cell._stateGroup = AddCellFace(cell);
    const StockParts stock = AddStock(card, kCellStock);
    cell._quantityText = stock.count;
    cell._quantityColor = stock.color;
    cell._claimButton = PriceButton(card, "Buy", "top_jewel", "", kCellButton);
    Node& button = cell._claimButton->GetNode();
    cell._costText = LabelOf(*cell._claimButton);
    // Price and quantity have separate colour states, so either can turn red without the other.
    cell._costColor = AddWarningColor(*cell._costText);
    cell._textOnly = PlainLabel(button, "SoldOut", "", Fill(22, 6, 22, 20), kOutlined);

    Node& wanted = Picture(card, "Wanted", "shop_badge", {0, -188, 220, 56, Anchor::Top}).GetNode();
    Label(wanted, "Label", "shop_deal_wanted", Fill(20, 2, 20, 8), kOutlined.Sized(30)).SetWrap(false);
    // The card's ordinary sprite is listed for Index_2 and Disable as well, so that a card leaving
    // Index_3 loses its honey look.
    const std::string plain = TonedSprite("kit_card", tone);
    // In Disable the sold-out label replaces the price inside the button. The lookup relies on
    // PriceButton naming its content "Row"; renaming that node would break this line.
    cell._stateGroup->ShowOnlyIn(cell._textOnly->GetNode(), {Disable})
        .HideOnlyIn(*button.Find("Row"), {Disable})
        .ShowOnlyIn(wanted, {Index_3})
        .Sprites(card, {{Index_2, plain}, {Index_3, "kit_card_honey"}, {Disable, plain}});
}

// Section needs the fields _timer and _items, and Cell must suit one of the FillCell overloads.
// Slot names count from 1 while _items counts from 0, so "Slot1" is _items[0].
template <class Section, class Cell>
Section& AddTimedSection(Node& list, std::string name, const SectionOptions& options, int slots) {
    const SectionParts section = AddGridSection(list, std::move(name), options, kItemCell, slots);
    auto& panel = section.node.Add<Section>();
    panel._timer = AddSectionTimer(section.node);
    for (int slot = 1; slot <= slots; ++slot) {
        auto& cell = Card(section.body, SlotName(slot), Sized(kItemCell.x, kItemCell.y), options.tone).Add<Cell>();
        FillCell(cell, options.tone);
        panel._items.emplace_back(cell);
    }
    return panel;
}

JewelItem& AddJewelCell(Node& grid, int slot) {
    Node& card = Card(grid, SlotName(slot), Sized(kJewelCell.x, kJewelCell.y), Tone::Plum);
    auto& cell = card.Add<JewelItem>();
    Picture(card, "Glow", "kit_glow", {0, -152, 280, 280, Anchor::Top});
    cell._itemImg = Icon(card, "Picture", "top_jewel", {0, -154, 260, 204, Anchor::Top});
    cell._rewardJewelText = PlainLabel(card, "Amount", "", {0, 200, 270, 68, Anchor::Bottom}, kTitle.Sized(52));
    cell._remainPanel =
        Label(card, "Once", "shop_jewel_first_purchase", {0, 150, 280, 40, Anchor::Bottom}, kBody.Sized(30))
            .SetWrap(false)
            .GetNode();
    cell._purchaseButton = TextButton(card, "Buy", "", kCellButton);
    cell._costText = LabelOf(*cell._purchaseButton);
    cell._tag2Text = AddBadge(card, {104, -26, 212, 62, Anchor::TopLeft});
    // Four states answer two questions: 0 and 2 show the badge, 2 and 3 lower the amount. Lowered,
    // the amount spans 146 to 214 and runs into the "Once" line at 130 to 170, so that line should
    // be hidden then; this group does not do it, which is why _remainPanel is kept apart.
    const Vec2 raised{0, 200}, lowered{0, 180};
    cell._stateGroup = card.Add<UI_State_Group>()
                           .ShowOnlyIn(*cell._tag2Text->GetNode().Parent(), {Index_0, Index_2})
                           .Positions(cell._rewardJewelText->GetNode(),
                                      {{Index_0, raised}, {Index_1, raised}, {Index_2, lowered}, {Index_3, lowered}});
    return cell;
}

JewelPanel& AddJewelSection(Node& list) {
    // The number of packs is read once, while building, and sets both the section's height and the
    // number of cells. The metadata must be loaded by then, and later changes to it add no cells.
    const auto packs = static_cast<int>(Metadata::ShopIAP.GetInfo_byIAPType(IAPCategory::JewelDouble).size());
    const SectionParts section = AddGridSection(
        list, "Jewels", {"shop_title_jewel", "shop_note_jewel", "item_jewel_crown", Tone::Plum}, kJewelCell, packs);
    auto& panel = section.node.Add<JewelPanel>();
    for (int slot = 1; slot <= packs; ++slot) panel._items.emplace_back(AddJewelCell(section.body, slot));
    return panel;
}

void AddSections(ShopManage& shop, Node& list) {
    // The awning is 290 high and the list starts at 226, so 64 of the list lies behind it. This
    // spacer of 44 and the list's gap of 20 bring the first section out just below.
    Group(list, "BelowAwning", Sized(0, 44));
    shop._packagePanel = AddPackageCarousel(list);
    shop._starterPackagePanel = AddStarterSection(list);
    shop._dailyFreePanel = AddTimedSection<DailyFreePanel, DailyFreeItem>(
        list, "DailyFree", {"shop_title_daily_free", "shop_note_daily_free", "item_gift", Tone::Leaf}, 3);
    shop._dailyDealPanel = AddTimedSection<DailyDealPanel, DailyDealItem>(
        list, "DailyDeal", {"shop_title_daily_deal", "shop_note_daily_deal", "item_market_crate", Tone::Sky}, 6);
    // Needs the panel made just above. The button hangs from the section's node and not from the
    // grid, where it would take up a cell.
    shop._dailyDealPanel->_refreshButton = RoundButton(shop._dailyDealPanel->GetNode(), "Refresh", "icon_refresh",
                                                       {-104, -66, 112, 116, Anchor::TopRight}, Tone::Sky);
    shop._magicCardPanel = AddTimedSection<MagicCardPanel, MagicCardItem>(
        list, "MagicCard", {"shop_title_magic_card", "shop_note_magic_card", "item_wand", Tone::Berry}, 6);
    shop._chestPanel = AddTimedSection<ChestPanel, ChestItem>(
        list, "Chest", {"shop_title_chest", "shop_note_chest", "item_grand_chest", Tone::Honey}, 3);
    shop._cyclePackagePanel = AddCycleSection(list);
    shop._jewelPanel = AddJewelSection(list);
}

void AddHeader(ShopManage& shop, Node& window) {
    Node& header = Picture(window, "Header", "shop_awning", {0, -145, kScreenWidth, 290, Anchor::Top}).GetNode();
    Node& sign = Picture(header, "Sign", "shop_sign", {0, -136, 440, 264, Anchor::Top}).GetNode();
    shop.m_pText_ItemCategory = PlainLabel(sign, "Title", "", {0, -56, 320, 100}, kTitle.Sized(72)).SetWrap(false);
    shop.m_pButton_Close = CloseButton(header, {-66, -62, 104, 108, Anchor::TopRight});

    const CounterParts energy = Counter(header, "Energy", "top_energy", {170, -60, 230, 68, Anchor::TopLeft});
    const CounterParts jewels = Counter(header, "Jewel", "top_jewel", {-252, -60, 230, 68, Anchor::TopRight});
    auto& wallet = header.Add<ShopWallet>();
    wallet.energy = energy.amount;
    wallet.jewels = jewels.amount;
    // The counters' icon nodes are kept as positions, while the wallet gets the amounts beside
    // them.
    shop.m_vEnergyPos = energy.icon.GetNode();
    shop.m_vJewelPos = jewels.icon.GetNode();
}

void BuildFlyingReward(Node& root) {
    auto& icon = RewardIcon(root, "Reward", Sized(170, 170));
    icon._rewardInfoIcon->SetEnabled(false);
    // Taps pass through the icon to whatever lies beneath it.
    root.Add<CanvasGroup>().SetBlocksRaycasts(false);
}

}  // namespace

ShopManage& MakeShopScreen(Node& root) {
    auto& shop = root.SetActive(false).Add<ShopManage>();
    // Ribbon, close button and panel are all turned off, because AddHeader brings the screen's own
    // title and close button.
    Node& window =
        Popup(shop, {.size = {kScreenWidth, kScreenHeight}, .ribbon = false, .closeButton = false, .panel = false})
            .window;
    Picture(window, "Wallpaper", "shop_wallpaper", Fill()).SetType(Image::Type::Tiled);

    ScrollRect& list = ScrollList(window, "List", Fill(0, kListTop, 0, 0), 20);
    // Both fields refer to the same scroll list.
    shop.m_pShopScroll_Item = shop._rootScrollView = list;
    // The list is visible in Index_0 alone; the header is outside this rule and stays.
    shop.m_pUI_State_Group = root.Add<UI_State_Group>().ShowOnlyIn(list.GetNode(), {Index_0});
    AddSections(shop, *list.content);
    AddHeader(shop, window);

    // Starts hidden, and its node serves in the next line as a position as well.
    shop.m_pBottomUI = PopIn(AddBoardButtonFace(window, "BoardButton").SetActive(false));
    shop.m_vInGamePos = shop.m_pBottomUI;
    shop.m_pPrefab_RewardItem = Template("FlyingReward", BuildFlyingReward);
    return shop;
}

}  // namespace game::shop_parts
