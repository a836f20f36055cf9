#pragma once

#include <SDL.h>

#include <map>

#include "engine/base/Owned.h"
#include "engine/render/DrawList.h"

namespace bench {

/// The yardstick: an SDL window that does nothing but submit triangles that someone else has made.
class BareLoop {
public:
    explicit BareLoop(glm::ivec2 size);

    /// Makes a plain texture for each page that it has not seen yet.
    void Prepare(const engine::DrawList& list);
    void Show(const engine::DrawList& list);

private:
    engine::Owned<SDL_Window, SDL_DestroyWindow> window_;
    engine::Owned<SDL_Renderer, SDL_DestroyRenderer> renderer_;
    std::map<int, engine::Owned<SDL_Texture, SDL_DestroyTexture>> textures_;
};

}  // namespace bench
