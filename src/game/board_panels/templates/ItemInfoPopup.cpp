/*
 * Builds the popup that describes an item: its chain of levels, the related tools and items, the
 * dish, worked examples for special items, and its sources. The window is a vertical stack, and
 * both it and its wells take their height from their contents, so a section that is switched off
 * leaves no hole. Helpers add one section each and store its nodes and texts in the popup
 * component, which fills them in later. The order of the calls in BuildItemInfoPopup is the order
 * of the sections from top to bottom.
 */
#include "game/board_panels/templates/PanelParts.h"

#include <algorithm>

#include "game/board_panels/ItemObject_Description_PopupManage.h"
#include "game/board_panels/ItemObject_Popup_Over_Manage.h"
#include "game/board_panels/templates/ItemIcon.h"
#include "game/data/Metadata.h"
#include "game/ui/kit/Kit.h"
#include "game/ui/scroll/ScrollViewSizeFitter.h"
#include "game/ui/states/UI_State_Sprite.h"

namespace game {
namespace {

using Popup = ItemObject_Description_PopupManage;

// The inner width leaves (960 - 852) / 2 = 54 free on each side of the window.
constexpr float kWidth = 960, kInnerWidth = 852;
// Five cells and four gaps take 5 * 148 + 4 * 16 = 804; with a padding of 12 on both sides that is
// 828, which fits the inner width of 852.
constexpr float kCell = 148, kCellGap = 16;
constexpr kit::LabelStyle kSectionTitle = kit::kBody.Sized(36);

// From here on the contents decide the height, so the height in the node's box is only a starting
// value. That is why callers can pass 0.
Node& FitHeight(Node& node) {
    return node.Add<ContentSizeFitter>(Fit::Height).GetNode();
}

// Keeps a node where its own box puts it, although its parent arranges the other children.
Node& OutOfLayout(Node& node) {
    return node.Add<LayoutElement>().SetIgnoreLayout().GetNode();
}

// Holds references only: the nodes belong to the tree, and the title is a child of the well.
struct Section {
    Node& node;
    Text& title;
};

/// A well with a heading, as high as what is put in it.
Section AddSection(Node& window, std::string name) {
    Node& well = FitHeight(kit::Well(window, std::move(name), kit::Sized(kInnerWidth, 0)));
    well.Add<VerticalLayoutGroup>(0, Anchor::Top, Padding{0, 16, 0, 12});
    return {well, kit::Label(well, "Title", "", kit::Sized(kInnerWidth - 60, 52), kSectionTitle)};
}

// The cells and the number of columns are fixed, and the fitter adds height row by row. A last row
// that is not full follows the grid's alignment instead of starting at the left.
Node& AddCentredGrid(Node& parent, std::string name, Vec2 cell, Vec2 spacing, int columns, Padding padding) {
    Node& grid = FitHeight(kit::Group(parent, std::move(name), kit::Sized(kInnerWidth, 0)));
    grid.Add<GridLayoutGroup>(cell, spacing, columns, Anchor::Top, padding).SetAlignShortRow();
    return grid;
}

Node& AddCellGrid(Node& section) {
    return AddCentredGrid(section, "Cells", {kCell, kCell}, {kCellGap, kCellGap}, 5, Padding::All(12));
}

// One level of the chain. The grid sizes the node to 196 by 156; a card of 156 centred at -20
// spans -98 to 58, which leaves 40 on the right for the arrow. State Normal draws the end of a
// chain, without a link onwards, and Index_0 draws a linked level.
ItemObject_Popup_Over_Manage& AddChainCell(Node& chain) {
    // The card takes the cell's left part and the arrow the rest.
    constexpr float kCardX = -20;
    Node& node = kit::Picture(chain, "Level", "panel_chain_link", {}).GetNode();
    node.Add<UI_State_Sprite>().UI_Image = {{eStateList::Normal, Sprite::Named("panel_chain_end")},
                                            {eStateList::Index_0, Sprite::Named("panel_chain_link")}};
    // A level whose button is disabled keeps its full colours.
    kit::MakeButton(node).SetDisabledGrey(0);
    auto& cell = node.Add<ItemObject_Popup_Over_Manage>();
    cell.m_pObject_Select = kit::Picture(node, "Chosen", "panel_chain_select", {kCardX, 0, 156, 156}).GetNode();
    cell.m_pObject_Image = kit::Icon(node, "popup_item_image", "", {kCardX, 5, 124, 124});
    cell.m_pObject_Question = kit::PlainLabel(node, "Unknown", "?", {kCardX, 6, 110, 120},
                                              kit::kHeading.Sized(80).Tinted(Color::Hex(0xD9B88F)))
                                  .GetNode();
    return cell;
}

void AddChain(Popup& popup, Node& window) {
    // Four cells take 784. The padding of 40 on the left matches the arrow part of 40 at the right
    // of the last cell, so the cards themselves look centred.
    Node& chain = AddCentredGrid(window, "Chain", {196, 156}, {0, 14}, 4, {40, 0, 0, 6});
    popup.m_pItemObject_Area = chain;
    // Cells are made once, for the longest category, and reused for every item. With categories of
    // 3, 7 and 12 items there are 12 cells in three rows. The metadata must be loaded before this
    // runs, since a longer chain would find no cell later. Starting at 1 gives a cell even without
    // categories.
    size_t longest = 1;
    for (const auto& [category, items] : Metadata::IngameItem.GetAllCategoryItems())
        longest = std::max(longest, items.size());
    while (popup._itemObjects.size() < longest) popup._itemObjects.emplace_back(AddChainCell(chain));
}

void AddList(Popup& popup, Node& window) {
    const Section section = AddSection(window, "List");
    popup.m_pItem_Scroll_Area = section.node;
    popup.m_pItem_Scroll_Title_Text = section.title;
    // The pots flank the heading, so they must not take rows of their own in the well's layout.
    Node& pots = OutOfLayout(kit::Group(section.node, "ToolMark"));
    for (const float x : {-364.0f, 364.0f}) kit::Icon(pots, "Pot", "panel_pot", {x, -50, 60, 60, Anchor::Top});
    popup.m_pItem_Scroll_Area_BG_CookingTool = pots;

    ScrollRect& list = kit::ScrollGrid(section.node, "Scroll", kit::Sized(kInnerWidth - 40, 0), {kCell, kCell},
                                       {kCellGap, kCellGap}, 4);
    list.content->GetComponent<GridLayoutGroup>()->SetAlignShortRow();
    popup.m_pScrollView = list.GetNode();
    // The list grows with its rows up to 2.5 * 148 + 16 = 386. Two rows and two gaps use 328, so
    // about 58 of a third row peeks out and shows that there is more to scroll.
    list.GetNode().Add<ScrollViewSizeFitter>().m_fMaxHeight = 2.5f * kCell + kCellGap;
    const ScrollFades fades = AddScrollFades(list);
    popup.m_pContents_Blur_Top = fades.top;
    popup.m_pContents_Blur_Under = fades.bottom;
}

void AddDish(Popup& popup, Node& window) {
    // This section has a fixed height, as its parts are placed by hand. Measured from the bottom,
    // the caption ends at 58, the card spans 65 to 265 and the arrow starts at 282.
    Node& area = kit::Group(window, "Dish", kit::Sized(kInnerWidth, 350));
    popup.m_pRecipeObject_Area = area;
    kit::Shine(area, "Shine", {0, -10, 330, 330});
    kit::Icon(area, "Arrow", "icon_arrow_down", {0, -34, 68, 68, Anchor::Top});
    popup.m_pCookerResult_Time = kit::TimerTag(area, "Time", {168, -34, 220, 54, Anchor::Top});
    Node& card = kit::Card(area, "Card", {0, -10, 200, 200}, kit::Tone::Honey);
    popup.m_pCookerResult_Item_Over = card;
    popup.m_pCookerResult_item_image = kit::Icon(card, "Image", "", kit::Fill(14, 10, 14, 20));
    popup.m_pCookerResultText =
        kit::Label(area, "Caption", "", {0, 30, kInnerWidth, 56, Anchor::Bottom}, kSectionTitle);
}

/// A worked example: the special item, plus what it is used on, gives the results.
struct HowTo {
    std::string name;
    std::string target;
    std::vector<std::string> results;
};

// The special item's icon starts without a picture and is handed back through the last parameter,
// so that the popup can set it. The widest row in use, with two results, takes 632 for its icons
// and 90 for five gaps, 722 in all; a third result would make 870 and overflow the row.
Node& AddHowTo(Node& section, const HowTo& howTo, Ref<Image>& specialItem) {
    constexpr kit::Box kPicture = kit::Sized(130, 130), kSign = kit::Sized(56, 56);
    Node& row = kit::Row(section, howTo.name, kit::Sized(kInnerWidth, 170), 18);
    specialItem = kit::Icon(row, "Item", "", kPicture);
    kit::Icon(row, "Plus", "icon_plus", kSign);
    kit::Icon(row, "Target", howTo.target, kPicture);
    kit::Icon(row, "Gives", "icon_arrow_right", kSign);
    for (const std::string& result : howTo.results) kit::Icon(row, "Result", result, kPicture);
    return row;
}

// Looks the child up by the name that AddHowTo gives it, and dereferences the answer, so the name
// must match in both places. It is used for rows with a single result.
Node& ResultOf(const Ref<Node>& howTo) {
    return *howTo->Find("Result");
}

void AddHowTos(Popup& popup, Node& window) {
    constexpr kit::Box kCorner{-40, 44, 56, 56};
    const Section section = AddSection(window, "HowTo");
    Node& area = section.node;
    popup.m_pSpecialItem_Info = area;
    popup.m_pSpecialItemTitle = section.title;
    popup.m_pMagicWand = AddHowTo(area, {"Wand", "item_blueberry", {"item_strawberry"}}, popup.m_pMagicWandImage);
    popup.m_pMagicScissor = AddHowTo(area, {"Scissors", "item_strawberry", {"item_blueberry", "item_blueberry"}},
                                     popup.m_pMagicScissorImage);
    popup.m_pMagicCopy = AddHowTo(area, {"Copy", "item_apple", {"item_apple", "item_apple"}}, popup.m_pMagicCopyImage);
    popup.m_pInfiniteEnergy =
        AddHowTo(area, {"InfiniteEnergy", "top_energy", {"icon_infinite"}}, popup.m_pInfiniteEnergyImage);
    popup.m_pKitchenTimer =
        AddHowTo(area, {"KitchenTimer", "item_blender", {"item_strawberry_juice"}}, popup.m_pKitchenTimerImage);
    popup.m_pStopWatch =
        AddHowTo(area, {"StopWatch", "item_fruit_basket", {"item_fruit_basket"}}, popup.m_pStopWatchImage);
    popup.m_pTouchPlusCard =
        AddHowTo(area, {"TouchPlus", "item_fruit_basket", {"item_fruit_basket"}}, popup.m_pTouchPlusCardImage);

    // The marks are added after the rows, because they are attached to icons found inside them.
    for (const Ref<Node>& waiting : {popup.m_pKitchenTimer, popup.m_pStopWatch})
        kit::Icon(*waiting->Find("Target"), "Clock", "icon_clock", kCorner);
    kit::Icon(ResultOf(popup.m_pStopWatch), "Ready", "top_energy", kCorner);
    Node& badge = kit::Icon(ResultOf(popup.m_pTouchPlusCard), "Badge", "kit_round_sky", {-44, 44, 72, 72}).GetNode();
    popup.m_pPlusCardText = kit::PlainLabel(badge, "Charges", "", kit::Fill(6, 4, 6, 12), kit::kOutlined.Sized(34));
}

}  // namespace

void BuildItemInfoPopup(Node& root) {
    auto& popup = root.Add<Popup>();
    const kit::PopupFrame frame = kit::Popup(popup, {.size = {kWidth, 900}, .y = 40, .order = kit::Order::ItemInfo});
    // The height of 900 given to the frame is replaced by the height of the stack.
    Node& window = FitHeight(frame.window);
    window.Add<VerticalLayoutGroup>(18, Anchor::Top, Padding{0, 84, 0, 62});
    // The title and the close button belong to the frame's edge. Without this the vertical layout
    // would line them up with the sections; the top padding of 84 keeps room for them.
    OutOfLayout(*frame.title->GetNode().Parent());
    OutOfLayout(frame.close->GetNode());
    frame.close->SetDisabledGrey(0);
    popup.m_pAll = window;
    popup._closeButton = frame.close;
    popup._bgButton = frame.dim;
    popup.m_pItem_Icon = Template("Item_Icon", BuildItemIcon);
    popup.m_pItemDescriptionTitle_Text = frame.title;
    popup.m_pItemDescriptionTitle_InfoItem =
        kit::Label(window, "Description", "", kit::Sized(kInnerWidth - 40, 100), kit::kBody.Sized(36));

    AddChain(popup, window);
    const Section tool = AddSection(window, "Tool");
    popup.m_pItem_Cooker = tool.node;
    popup.m_pItem_Cooker_Title = tool.title;
    popup.m_pItem_Cooker_Content = AddCellGrid(tool.node);
    AddList(popup, window);
    AddDish(popup, window);
    AddHowTos(popup, window);
    const Section sources = AddSection(window, "Sources");
    popup.m_pItemObject_GetObject = sources.node;
    popup.m_pItem_GetObject_Title_Text = sources.title;
    popup.m_pItemObject_GetObjectArea = AddCellGrid(sources.node);
    popup._howToButton =
        kit::TextButton(window, "HowToCook", "popup_iteminfo_how_to_cook", kit::Sized(420, 104), kit::Tone::Honey);
}

}  // namespace game
