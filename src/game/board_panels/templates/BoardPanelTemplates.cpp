#include "game/board_panels/templates/BoardPanelTemplates.h"

#include "game/app/core/assets/PrefabPath.h"
#include "game/board_panels/templates/ItemIcon.h"
#include "game/ui/kit/Kit.h"

namespace game {

void RegisterBoardPanelTemplates() {
    kit::Register(PrefabPath::ItemIcon, BuildItemIcon);
}

}  // namespace game
