#pragma once

#include "game/board/BoardManage.h"
#include "game/board/Item.h"
#include "game/board/Slot.h"
#include "game/core/SoundManager.h"
#include "game/core/pools/ObjectPool.h"
#include "game/data/GameDefine.h"
#include "game/data/Metadata.h"
#include "game/player/InfoManager.h"
#include "game/ui/CommonUIHelper.h"
#include "game/ui/DataStack_InGame.h"

/// Short ways to what all of the board's sources work with. For those sources only.
namespace game::board_context {

inline UserData& User() {
    return *InfoManager::Instance()->UserData;
}
inline UserData_Board& Records() {
    return *InfoManager::Instance()->Board;
}
inline UserData_Board_Cooker& Cookers() {
    return *InfoManager::Instance()->Cooker;
}
inline UserData_Quest& Orders() {
    return *InfoManager::Instance()->Quest;
}
inline int Wave() {
    return Orders().GetCurrentQuestWaveIndex();
}

inline DataStack_InGame& Scene() {
    return *DataStack_InGame::Current();
}
inline BoardManage& Board() {
    return *Scene().BoardManage;
}
inline Pellwick::Utils::ObjectPool& Pool() {
    return *Scene().ObjectPool;
}
/// The bottom panel and the order strip.
inline PanelListener& Panels() {
    return *InfoManager::Instance()->Views().Panels;
}
inline CommonUIHelper& Popups() {
    return *CommonUIHelper::Instance();
}

inline void PlaySound(const std::string& clip) {
    SoundManager::Instance()->PlayOneShot(clip);
}
inline void ToastFullBoard() {
    Popups().OnCreateToastMessage("toast_message_full_board");
}

/// Puts a pooled effect in the middle of its parent.
inline void Center(const Ref<Node>& effect) {
    effect->SetAnchoredPosition({0, 0}).SetLocalScale(1);
}

/// Runs `body`; an error goes to the crash reporter's log, so that the touch that caused it can end properly.
void RunReported(const Action& body);

}  // namespace game::board_context
