/*
 * Recolours the node's Outline when the state has an entry; a state without one leaves the last
 * colour standing.
 */
#include "game/ui/states/UI_State_Outline.h"

#include "engine/ui/Shadow.h"

namespace game {

void UI_State_Outline::ChangeState(eStateList State) {
    const auto entry = FindEntry(UI_Outline, State);
    const auto effect = GetComponent<engine::Outline>();
    if (entry && effect) effect->SetEffectColor(entry->StateColor);
}

}  // namespace game
