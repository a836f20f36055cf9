/*
 * Applies the first entry for the state to the node's active flag.
 */
#include "game/ui/states/UI_State_Active.h"

namespace game {

void UI_State_Active::ChangeState(eStateList State) {
    const auto entry = FindEntry(UI_Active, State);
    if (entry) GetNode().SetActive(entry->StateActive);
}

}  // namespace game
