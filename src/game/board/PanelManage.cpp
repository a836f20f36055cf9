/*
 * Looks the layers up by node name and puts the top one into the shared scene stack before the
 * board is initialised with the bottom one.
 */
#include "game/board/PanelManage.h"

#include "game/board/BoardManage.h"
#include "game/board/BottomLayerManage.h"
#include "game/board/TopLayerManage.h"
#include "game/ui/DataStack_InGame.h"

namespace game {

void PanelManage::Init() {
    // Each named node must exist below this one, as the search result is dereferenced at once.
    m_pTopLayerManage = GetNode().FindDescendant("TopLayer")->GetComponent<TopLayerManage>();
    m_pBoardManage = GetNode().FindDescendant("BoardLayer")->GetComponent<BoardManage>();
    m_pBottomLayerManage = GetNode().FindDescendant("BottomLayer")->GetComponent<BottomLayerManage>();
    DataStack_InGame::Current()->TopLayerManage = m_pTopLayerManage;
    m_pBoardManage->Init(m_pBottomLayerManage);
}

}  // namespace game
