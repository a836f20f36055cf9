/*
 * Builds the node trees around the board in code and registers the builders of the item icon, the
 * cook ingredient and the popups under their prefab names. BuildBoardPanels adds the shade
 * overlay, the bottom bar with its two corners and the inventory screen to one canvas, then
 * connects them. The overlay's cell area becomes the panel of the resizing layout, and the picking
 * component receives the ray casters of the inventory corner and screen. Since the parts take
 * references to one another, each is built before the one that needs it.
 */
#include "game/board_panels/templates/BoardPanelTemplates.h"

#include "game/board/PickingComponent.h"
#include "game/board/templates/BoardTemplates.h"
#include "game/board_panels/BottomDescriptionManage.h"
#include "game/board_panels/Bottom_HomeButtonManage.h"
#include "game/board_panels/Bottom_InventoryActive.h"
#include "game/board_panels/Bottom_SizeAutoChange.h"
#include "game/board_panels/Cooker_CookerItemManage.h"
#include "game/board_panels/UI_DimBoardManage.h"
#include "game/board_panels/templates/ItemIcon.h"
#include "game/board_panels/templates/PanelParts.h"
#include "game/core/Helper.h"
#include "game/core/assets/PrefabPath.h"
#include "game/ui/kit/Kit.h"

namespace game {
namespace {

/// Midway between the board and the screen's lower edge.
constexpr float kBarY = (kBoardBox.y - kBoardBox.height / 2 - kScreenHeight / 2) / 2;
constexpr float kCornerWidth = 156;
// Puts a corner's outer edge on the screen's edge, measured from the middle: a screen 1080 wide
// would give (1080 - 156) / 2 = 462. The inventory corner uses the negative value and so sits on
// the left.
constexpr float kCornerX = (kScreenWidth - kCornerWidth) / 2;
constexpr kit::Box kCornerButton{0, -8, 132, 144};
constexpr Color kShade = kit::kDim.WithAlpha(0.45f);

Node& AddDimOverlay(Node& canvas) {
    auto& dim = kit::Group(canvas, "DimBoard").Add<UI_DimBoardManage>();
    // The strip is anchored at the top and y grows upwards, so its centre lies below the top bar
    // by half its own height.
    const float ordersY = -kit::kTopBarHeight - kit::kOrderStripHeight / 2;
    Node& orders = kit::Picture(dim.GetNode(), "Orders", "",
                                {0, ordersY, kScreenWidth, kit::kOrderStripHeight, Anchor::Top}, kShade)
                       .GetNode();
    // This has to stay the first child, because UI_DimBoardManage::Init takes the quest button
    // from child 0.
    kit::TouchArea(orders, "Button");
    dim.m_pDimQuestLayer = orders.SetActive(false);

    Node& cells = kit::Group(dim.GetNode(), "Cells", kBoardBox);
    for (int slot = 0; slot < Helper::kBoardColumns * Helper::kBoardRows; ++slot) {
        // Half a cell is added to get from a cell's corner to its centre: x 2 and y 1 give 2.5 and
        // 1.5 cell sizes. The y is negated on the next line because rows run downwards from the
        // top left anchor.
        const Vec2 centre = (Vec2(Helper::GetSlotXY(slot)) + 0.5f) * kCellSize;
        Node& cell = kit::Group(cells, "Shade", {centre.x, -centre.y, kCellSize, kCellSize, Anchor::TopLeft});
        kit::Picture(cell, "Image", "kit_rounded", kit::Fill(2), kShade).SetBorderScale(0.6f);
    }
    // It is added after the cells so that child i remains slot i for UI_DimBoardManage::Init,
    // which also finds this button by its name.
    kit::TouchArea(cells, "ImageMask");
    dim.m_pDimBoardLayer = cells.SetActive(false);
    return cells;
}

/// The corner has a ray caster of its own, by which the picking finds the button: it is no Button, so that a touch
/// on it reaches the picking.
Node& AddInventoryButton(Node& corner) {
    corner.Add<Canvas>();
    corner.Add<GraphicRaycaster>();
    corner.Add<Bottom_InventoryActive>();
    Node& mat = kit::Picture(corner, "Mat", "kit_rounded", {0, kCornerButton.y, 124, 132}, kit::kCocoa.WithAlpha(0.16f))
                    .GetNode();
    kit::Picture(mat, "Paw", "kit_paw", {0, 0, 64, 64}, kit::kCream.WithAlpha(0.5f));

    Node& button = AddInventoryFace(corner, "InventoryButton", kCornerButton);
    button.SetTag(BoardTag::Inventory);
    // The corner's ray caster can find the button only if its image accepts rays.
    button.GetComponent<Image>()->SetRaycastTarget(true);
    button.GetComponent<Image>()->SetRaycastMargin(12);
    auto& animator = button.Add<Animator>();
    animator.AddState("Normal", 0);
    // A press starts at 0.9 of the size and springs back to full size within 0.2 seconds, slightly
    // overshooting on the way.
    animator.AddState("Pressed", 0.2f).Scale(button, {{0, 0.9f}, {0.2f, 1, Ease::OutBack}});
    return button;
}

Node& AddHomeButton(Node& corner) {
    Button& button = kit::IconButton(corner, "HomeButton", "icon_home", kCornerButton, kit::Tone::Sky);
    button.GetNode().Add<Bottom_HomeButtonManage>().m_pButton_HomeButton = button;
    return button.GetNode();
}

void BuildCookIngredient(Node& root) {
    auto& ingredient = root.SetSize({140, 140}).Add<Cooker_CookerItemManage>();
    ingredient.m_pCookerItem = kit::Icon(kit::Card(root, "Card", kit::Fill()), "Image", "", kit::Fill(12, 8, 12, 16));
    ingredient.m_pPullOut =
        kit::TextButton(root, "PullOut", "board_bottom_desc_cook_pull_out", {0, -24, 170, 64, Anchor::Bottom});
    ingredient.m_pPullOutText = kit::LabelOf(*ingredient.m_pPullOut);
}

}  // namespace

void RegisterBoardPanelTemplates() {
    kit::Register(PrefabPath::ItemIcon, BuildItemIcon);
    kit::Register("CookIngredient", BuildCookIngredient);
    kit::Register("EnergyPurchasePopup", BuildEnergyPopup);
    kit::Register("ItemObject_Description_Popup", BuildItemInfoPopup);
    kit::Register("RechargeCookerLevelup_Popup", BuildNewItemPopup);
}

BoardPanels BuildBoardPanels(Node& canvas) {
    Node& boardArea = AddDimOverlay(canvas);
    Node& bar = kit::Group(canvas, "BottomBar", {0, kBarY, kScreenWidth, kit::kBottomPanelHeight});
    auto& layout = bar.Add<Bottom_SizeAutoChange>();
    layout.m_pCanvas = layout.m_pSafeArea = canvas;
    layout.m_pPanel = boardArea;
    layout.m_pBottom = bar;
    // The item panel takes the width that the two corners leave: 1080 would leave 1080 - 312 =
    // 768.
    layout.m_pDescription = AddItemPanel(bar, {0, -8, kScreenWidth - 2 * kCornerWidth, 200}).GetNode();
    layout.m_pHome = kit::Group(bar, "HomeCorner", {kCornerX, 0, kCornerWidth, kit::kBottomPanelHeight});
    // This corner hangs on the canvas and not on the bar like the home corner, so it needs kBarY
    // to line up with the bar.
    layout.m_pInventory = layout.m_pInventoryPosition =
        kit::Group(canvas, "InventoryCorner", {-kCornerX, kBarY, kCornerWidth, kit::kBottomPanelHeight});

    const BoardPanels buttons{AddInventoryButton(*layout.m_pInventory), AddHomeButton(*layout.m_pHome)};
    // The box gives the button's place in the canvas: the corner's centre, moved by the button's
    // own offset of -8.
    Node& screen = AddInventoryScreen(canvas, buttons.inventoryButton,
                                      {-kCornerX, kBarY + kCornerButton.y, kCornerButton.width, kCornerButton.height});
    // A canvas without a picking component still gets all its panels; just this connection is left
    // out.
    if (const Ref<PickingComponent> picking = canvas.GetComponent<PickingComponent>()) {
        picking->m_pGraphicRaycaster_Inventory = layout.m_pInventory->GetComponent<GraphicRaycaster>();
        picking->m_pGraphicRaycaster_InventoryOpen = screen.GetComponent<GraphicRaycaster>();
    }
    return buttons;
}

}  // namespace game
