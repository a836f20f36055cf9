/*
 * Swaps the sprite on the node's Image, its SpriteRenderer or both, whichever it has; a state
 * without an entry keeps the old picture.
 */
#include "game/ui/states/UI_State_Sprite.h"

#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Image.h"

namespace game {

void UI_State_Sprite::ChangeState(eStateList State) {
    const auto entry = FindEntry(UI_Image, State);
    if (!entry) return;
    if (const auto image = GetComponent<Image>()) image->SetSprite(entry->StateImage);
    if (const auto renderer = GetComponent<SpriteRenderer>()) renderer->sprite = entry->StateImage;
}

}  // namespace game
