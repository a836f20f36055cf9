/*
 * Gives the colour of the state's first entry to the image and the text, whichever the node has.
 */
#include "game/ui/states/UI_State_Color.h"

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace game {

void UI_State_Color::ChangeState(eStateList State) {
    const auto entry = FindEntry(UI_Color, State);
    if (!entry) return;
    if (const auto image = GetComponent<Image>()) image->SetColor(entry->StateColor);
    if (const auto text = GetComponent<Text>()) text->SetColor(entry->StateColor);
}

}  // namespace game
