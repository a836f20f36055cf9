#pragma once

#include "game/core/Prelude.h"

namespace game {

/// Centres the bottom bar between the board and the screen's lower edge, and gives the item panel the width that the
/// two buttons leave.
class Bottom_SizeAutoChange : public Component {
public:
    void SetBottomSizeAndPosition();

    Ref<Node> m_pCanvas, m_pSafeArea;
    /// The board.
    Ref<Node> m_pPanel;
    Ref<Node> m_pBottom, m_pInventory, m_pDescription, m_pHome;
    /// Lies outside the bar but moves with it.
    Ref<Node> m_pInventoryPosition;

protected:
    void Start() override { SetBottomSizeAndPosition(); }
};

}  // namespace game
