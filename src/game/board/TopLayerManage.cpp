/*
 * Turns a slot index into an offset from the board's centre, counted in whole grid cells.
 */
#include "game/board/TopLayerManage.h"

#include "engine/ui/layout/GridLayoutGroup.h"
#include "game/data/GameDefine.h"

namespace game {

Vec3 TopLayerManage::GetPosition_bySlotIndex(int nSlotIndex) const {
    const glm::ivec2 cell = Helper::GetSlotXY(nSlotIndex);
    // Rows count downwards while y grows upwards. With 7 columns, x 0 gives -3 and x 6 gives 3.
    const glm::ivec2 fromCenter{cell.x - GameDefine::Board_Max_X / 2, GameDefine::Board_Max_Y / 2 - cell.y};
    return {m_pGridLayoutGroup->CellSize() * Vec2(fromCenter), 0};
}

}  // namespace game
