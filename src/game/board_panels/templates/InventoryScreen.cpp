/*
 * Builds the inventory screen in code and hands its parts to an InventoryManage component, which
 * drives them afterwards. AddInventoryScreen creates the node, the component and the popup frame,
 * then passes the frame's window to helpers that each build one area and store references to it in
 * the component's fields. Their order also sets the stacking: the sort menu comes last, so that it
 * opens over the list and the foot.
 */
#include "game/board_panels/templates/PanelParts.h"

#include "game/board_panels/InventoryManage.h"
#include "game/ui/kit/Kit.h"
#include "game/ui/scroll/ScrollViewSizeFitter.h"
#include "game/ui/states/UI_State_Group.h"

namespace game {
namespace {

using kit::Tone;

/// Below the popups that it opens.
constexpr int kOrder = kit::Order::Popup - 1;
// Sets both the menu's height and the number of its entries. Each index below it becomes an
// InventorySortType and a state index, so the three have to stay in step.
constexpr int kSortTypes = 5;
/// Three rows of five, and a glimpse of a fourth.
constexpr float kListWidth = 836, kListHeight = 560;
constexpr kit::Box kSortButton{-246, -166, 380, 100, Anchor::TopRight};

void AddList(InventoryManage& screen, Node& window) {
    // A box is placed by its centre, so half the height is taken off: -232 - 280 - 10 = -522. With
    // a height of 580 the top edge is at -232, and it stays there if kListHeight changes.
    Node& well =
        kit::Well(window, "Places", {0, -232 - kListHeight / 2 - 10, kListWidth + 16, kListHeight + 20, Anchor::Top});
    ScrollRect& list = kit::ScrollGrid(well, "List", {0, -2, kListWidth, kListHeight}, {150, 150}, {13, 13}, 5);
    screen.m_pObject_ItemScroll = well;
    screen.m_pBoardScrollRect = list;
    screen.m_pBoardSizeFitter = list.GetNode().Add<ScrollViewSizeFitter>();
    // Equal limits pin the list at 560, however few or many places it holds.
    screen.m_pBoardSizeFitter->m_fMinHeight = screen.m_pBoardSizeFitter->m_fMaxHeight = kListHeight;
    const ScrollFades fades = AddScrollFades(list);
    screen.m_pObject_TopBlur = fades.top;
    screen.m_pObject_BottomBlur = fades.bottom;
}

void AddTab(InventoryManage& screen, Node& window) {
    const kit::CounterParts fill =
        kit::Counter(window, "Fill", "icon_inventory", {186, -162, 220, 72, Anchor::TopLeft});
    screen.m_pInventoryIconText = fill.amount;
    screen.m_pState_Tab = fill.node.Add<UI_State_Group>().ShowOnlyIn(fill.icon.GetNode(), {eStateList::Index_0});
    kit::TouchArea(fill.node, "Tab").onClick.AddPersistent(&screen, &InventoryManage::OnButton_ChangeTabButton);
}

void AddSortMenu(InventoryManage& screen, Node& window) {
    // Five entries give 5 * 100 + 44 = 544; the layout's padding of 18 above and below uses 36 of
    // the 44.
    constexpr float kEntryHeight = 100, kListTall = kSortTypes * kEntryHeight + 44;
    Button& sort = kit::TextButton(window, "Sort", "", kSortButton, Tone::Cream);
    screen.m_pCategoryButton = sort;
    screen.m_pCategoryButtonText = kit::LabelOf(sort).SetFontSize(34);
    screen.m_pCategoryButtonText->GetNode().Stretch(24, 6, 76, 20);
    kit::Icon(sort.GetNode(), "Arrow", "icon_arrow_down", {-48, 6, 48, 48, Anchor::Right});
    screen.m_pBoardCategory = sort.GetNode().Add<UI_State_Group>();

    // Twice the screen in both directions, so that it still reaches the edges from a window that
    // is off centre. It is made before the menu, which therefore lies above it.
    screen.m_pCategoryDim = kit::TouchArea(window, "SortDim", {0, 0, 2 * kScreenWidth, 2 * kScreenHeight});
    screen.m_pObject_CategoryDim = screen.m_pCategoryDim->GetNode();
    // The menu hangs from the button: its top edge is at -490 + 272 = -218, just under the
    // button's lower edge at -216, and both right edges are at -56.
    Node& menu =
        kit::Picture(window, "SortList", "panel_tray",
                     {kSortButton.x - 20, kSortButton.y - 52 - kListTall / 2, 420, kListTall, Anchor::TopRight})
            .GetNode();
    menu.Add<VerticalLayoutGroup>(0, Anchor::Top, Padding::All(18));
    screen.m_pObject_CategoryList = menu;
    for (int i = 0; i < kSortTypes; ++i) {
        Node& entry = kit::Group(menu, "Entry", kit::Sized(384, kEntryHeight));
        Node& chosen =
            kit::Picture(entry, "Chosen", "kit_rounded", kit::Fill(4), kit::kHoney.WithAlpha(0.4f)).GetNode();
        kit::Label(entry, "Label", InventoryManage::SortTextKey(InventorySortType{i}), kit::Fill(16, 6, 16, 6),
                   kit::kBody.Sized(34));
        // State i of the group shows this entry's mark and hides the other marks. The entry's
        // button gets the same index i in the button list.
        screen.m_pBoardCategory->ShowOnlyIn(chosen, {IndexState(i)});
        screen.m_pBoardCategoryButtonList.emplace_back(kit::MakeButton(entry));
    }
}

void AddFoot(InventoryManage& screen, Node& window) {
    kit::Label(window, "Hint", "inventory_hint", {332, 108, 530, 96, Anchor::BottomLeft},
               kit::kNote.Aligned(Anchor::Left));
    const kit::CounterParts boosts =
        kit::Counter(window, "Boosts", "top_cookboost", {-184, 108, 244, 72, Anchor::BottomRight}, 68);
    kit::Icon(boosts.node, "Plus", "icon_plus", {-34, 0, 60, 60, Anchor::Right});
    boosts.node.GetComponent<Image>()->SetRaycastMargin(14);
    screen._skipTicket = boosts.amount;
    screen._cookBoosterButton = kit::MakeButton(boosts.node);
}

}  // namespace

Node& AddInventoryScreen(Node& canvas, Node& inventoryButton, kit::Box buttonBox) {
    Node& root = canvas.AddChild("InventoryScreen");
    auto& screen = root.Add<InventoryManage>();
    const kit::PopupFrame frame = kit::Popup(root, {.titleKey = "inventory_title",
                                                    .size = {960, 1000},
                                                    .y = -60,
                                                    .tone = Tone::Honey,
                                                    .order = kOrder,
                                                    .animated = false});
    screen.m_pInventoryButton = inventoryButton;
    screen.m_pCommonDim = frame.dim;
    frame.close->onClick.AddPersistent(&screen, &InventoryManage::CloseInventory);
    // Stands in for the button under the dim.
    kit::MakeButton(AddInventoryFace(root, "Basket", buttonBox))
        .onClick.AddPersistent(&screen, &InventoryManage::CloseInventory);
    // The basket was added after the popup, so the window has to be moved back in front of it.
    frame.window.SetAsLastSibling();

    AddTab(screen, frame.window);
    AddList(screen, frame.window);
    AddFoot(screen, frame.window);
    AddSortMenu(screen, frame.window);
    return root;
}

}  // namespace game
