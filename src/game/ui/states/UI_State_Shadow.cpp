/*
 * Recolours the node's Shadow from the entry for the state, and changes nothing when the entry or
 * the effect is missing.
 */
#include "game/ui/states/UI_State_Shadow.h"

#include "engine/ui/Shadow.h"

namespace game {

void UI_State_Shadow::ChangeState(eStateList State) {
    const auto entry = FindEntry(UI_Shadow, State);
    const auto effect = GetComponent<engine::Shadow>();
    if (entry && effect) effect->SetEffectColor(entry->StateColor);
}

}  // namespace game
