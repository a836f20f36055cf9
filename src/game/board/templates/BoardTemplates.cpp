/*
 * Builds the node tree of the board and registers the templates that go with it. BuildBoard stacks
 * the frame, the tiles, the cells, the top layer and the touch block in one panel, then connects
 * the managers with the nodes they work on. Tiles and cells come from the same grid helper, so
 * that the two layers line up.
 */
#include "game/board/templates/BoardTemplates.h"

#include "game/board/BoardManage.h"
#include "game/board/BottomLayerManage.h"
#include "game/board/PanelManage.h"
#include "game/board/PickingComponent.h"
#include "game/board/Slot.h"
#include "game/board/TopLayerManage.h"
#include "game/player/records/BoardDataItem.h"
#include "game/ui/kit/Kit.h"
#include "game/ui/states/UI_State_Group.h"

namespace game {
namespace {

constexpr float kFrameWidth = 26;
/// The cells take touches beyond their edges, so that a merge target catches a drop that falls a little short.
constexpr float kCellReach = 22;

Node& CellGrid(Node& panel, std::string name) {
    return kit::Grid(panel, std::move(name), kit::Fill(), {kCellSize, kCellSize}, {0, 0}, GameDefine::Board_Max_X);
}

/// The sheen softens the strong colours that mark a wanted item into a rim.
void AddTile(Node& layer) {
    Node& tile = kit::Picture(layer, "Tile", "board_tile", kit::Sized(kCellSize, kCellSize), kit::kBiscuit).GetNode();
    kit::Picture(tile, "Sheen", "board_tile_sheen", kit::Fill());
}

void AddCell(Node& layer, int index) {
    using enum eStateList;
    Node& cell = layer.AddChild("Slot_" + std::to_string(index));
    cell.SetTag(BoardTag::Slot);
    // The image is invisible but gives the cell an area that takes touches, widened by the margin.
    cell.Add<Image>(Color::Clear()).SetRaycastMargin(kCellReach);

    // The cover starts switched off, and the state group on it shows it in every listed state but
    // Index_0: boxes for 1 to 4, the lock for 5.
    Node& look = kit::Picture(cell, "SlotImage", "board_lock", kit::Fill()).GetNode().SetActive(false);
    cell.Add<Slot>().m_pSlotImage = look.Add<UI_State_Group>()
                                        .HideOnlyIn(look, {Index_0})
                                        .Sprites(look, {{Index_1, "board_box_1"},
                                                        {Index_2, "board_box_2"},
                                                        {Index_3, "board_box_3"},
                                                        {Index_4, "board_box_4"},
                                                        {Index_5, "board_lock"}});
}

void BuildLockMark(Node& root) {
    root.SetSize({236, 84});
    kit::Picture(root, "Tag", "board_lock_tag", kit::Fill());
    kit::Icon(root, "Lock", "icon_lock", {-72, 4, 60, 60});
    kit::Label(root, "Caption", "board_lock_level", {-6, 3, 66, 50}, kit::kBody.Sized(34));
    kit::PlainLabel(root, "Level", "", {60, 4, 72, 64}, kit::kHeading);
}

}  // namespace

void RaiseAboveCells(Node& node) {
    // A canvas without a size would cover the screen.
    if (node.Size() == Vec2(0)) node.SetSize({kCellSize, kCellSize});
    node.Add<Canvas>(kBoardMarksOrder);
}

Node& BuildBoard(Node& canvas) {
    kit::Picture(canvas, "Backdrop", "board_cloth", kit::Fill()).SetType(Image::Type::Tiled).SetRaycastTarget(true);
    Node& panel = kit::Group(canvas, "BoardPanel", kBoardBox);
    panel.Add<PanelManage>();
    canvas.Add<PickingComponent>().m_pGraphicRaycaster_Board = panel.Add<GraphicRaycaster>();
    // The negative inset makes the frame stand out by 26 units beyond each edge of the panel.
    kit::Picture(panel, "Frame", "board_frame", kit::Fill(-kFrameWidth));

    Node& backgrounds = CellGrid(panel, "BottomLayer");
    backgrounds.Add<BottomLayerManage>();
    Node& cells = CellGrid(panel, "BoardLayer");
    // Each slot adds one tile and one cell in the same order, so a given index falls on the same
    // place in both grids.
    for (int index = 0; index < BoardDataItem::kSlotCount; ++index) {
        AddTile(backgrounds);
        AddCell(cells, index);
    }

    Node& top = kit::Group(panel, "TopLayer");
    top.Add<Canvas>(kit::Order::BoardTop);
    // This takes the grid of the cells, so the cell layer has to be built before the top layer.
    top.Add<TopLayerManage>().m_pGridLayoutGroup = cells.GetComponent<GridLayoutGroup>();
    RaiseAboveCells(kit::Group(top, "TopLayer_LockMark"));

    // The block reaches as far out as the touch margin of the outermost cells. With a panel of 980
    // by 1260 units it measures 1024 by 1304, so touches just past the edge are covered too.
    Node& block = kit::Group(panel, "BoardBlock", kit::Fill(-kCellReach));
    block.SetTag(BoardTag::BoardBlock);
    block.Add<Image>(Color::Clear());

    // The manager goes on the cell layer after all slots exist, and its fields are filled in right
    // after it is added.
    auto& board = cells.Add<BoardManage>();
    // The canvas may already have a group, which is then shared instead of adding a second one.
    board._canvasGroup = canvas.GetOrAdd<CanvasGroup>();
    board.m_pBoardBlock = block;
    return panel;
}

void RegisterBoardTemplates() {
    kit::Register("Item", BuildItem);
    kit::Register("LockMark", BuildLockMark);
    RegisterBoardEffects();
}

}  // namespace game
