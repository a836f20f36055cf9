/*
 * Hands text to SDL's clipboard once its video subsystem is up, and keeps a copy in the engine
 * either way.
 */
#include "engine/input/Clipboard.h"

#include <SDL.h>

#include "engine/scene/Engine.h"

namespace engine {

void Clipboard::SetText(std::string text) {
    if (SDL_WasInit(SDL_INIT_VIDEO)) SDL_SetClipboardText(text.c_str());
    Engine::System<Clipboard>().text_ = std::move(text);
}

const std::string& Clipboard::LastText() {
    return Engine::System<Clipboard>().text_;
}

}  // namespace engine
