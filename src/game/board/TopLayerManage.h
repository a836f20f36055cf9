#pragma once

#include "engine/ui/UiFwd.h"
#include "game/core/Prelude.h"

namespace game {

/// The layer above the cells, into which dragged and flying item views move.
class TopLayerManage : public Component {
public:
    /// The centre of a cell, from the centre of the board.
    Vec3 GetPosition_bySlotIndex(int nSlotIndex) const;

    /// The grid of the cells.
    Ref<GridLayoutGroup> m_pGridLayoutGroup;
};

}  // namespace game
