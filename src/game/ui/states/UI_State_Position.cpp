/*
 * Moves the node to the place listed for the state; unlisted states leave it.
 */
#include "game/ui/states/UI_State_Position.h"

namespace game {

void UI_State_Position::ChangeState(eStateList State) {
    const auto entry = FindEntry(UI_Position, State);
    if (entry) GetNode().SetAnchoredPosition(Vec2(entry->StatePosition));
}

}  // namespace game
