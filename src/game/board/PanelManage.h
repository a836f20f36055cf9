#pragma once

#include "game/core/Prelude.h"

namespace game {

class BoardManage;
class BottomLayerManage;
class TopLayerManage;

/// Sits on the board's panel, finds its three layers and starts the board.
class PanelManage : public Component {
public:
    void Init();

    Ref<TopLayerManage> GetTopLayerManage() const { return m_pTopLayerManage; }
    Ref<BoardManage> GetBoardManage() const { return m_pBoardManage; }
    Ref<BottomLayerManage> GetBottomLayerManage() const { return m_pBottomLayerManage; }

private:
    Ref<TopLayerManage> m_pTopLayerManage;
    Ref<BoardManage> m_pBoardManage;
    Ref<BottomLayerManage> m_pBottomLayerManage;
};

}  // namespace game
