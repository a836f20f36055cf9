/*
 * Draws the batches of a finished draw list with plain SDL calls. Prepare has to see a list before
 * Show does, because Show looks up each batch's page with at(), which throws for a page without a
 * texture.
 */
#include "bench/game/BareLoop.h"

namespace bench {

BareLoop::BareLoop(glm::ivec2 size) {
    SDL_InitSubSystem(SDL_INIT_VIDEO);
    window_.reset(SDL_CreateWindow("Bare loop", 0, 0, size.x, size.y, 0));
    renderer_.reset(SDL_CreateRenderer(window_.get(), -1, SDL_RENDERER_ACCELERATED));
    // Without a window SDL makes no renderer either, so this one check covers both.
    if (!renderer_) throw std::runtime_error(SDL_GetError());
}

void BareLoop::Prepare(const engine::DrawList& list) {
    constexpr uint32_t kHalfClear = 0x80404040;
    for (const auto& [number, page] : list.Atlas().Pages()) {
        // The lookup adds an empty entry for a new page, so an empty one means that its texture is
        // still to be made.
        auto& texture = textures_[number];
        if (texture) continue;
        texture.reset(SDL_CreateTexture(renderer_.get(), SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, page.width,
                                        page.height));
        const engine::Bitmap plain(page.width, page.height, kHalfClear);
        SDL_UpdateTexture(texture.get(), nullptr, plain.pixels.data(), page.width * static_cast<int>(sizeof(uint32_t)));
        SDL_SetTextureBlendMode(texture.get(), SDL_BLENDMODE_BLEND);
        SDL_SetTextureScaleMode(texture.get(), SDL_ScaleModeLinear);
    }
}

void BareLoop::Show(const engine::DrawList& list) {
    constexpr int kStride = sizeof(engine::DisplayVertex);
    SDL_RenderClear(renderer_.get());
    for (const auto& batch : list.Batches()) {
        if (batch.vertices.empty()) continue;
        const auto& first = batch.vertices.front();
        // Positions, colours and texture coordinates lie interleaved in one array, hence the
        // shared stride. Without indices, every three vertices in order make a triangle.
        SDL_RenderGeometryRaw(renderer_.get(), textures_.at(batch.page).get(), &first.position.x, kStride,
                              reinterpret_cast<const SDL_Color*>(first.color.data()), kStride, &first.uv.x, kStride,
                              static_cast<int>(batch.vertices.size()), nullptr, 0, 0);
    }
    SDL_RenderPresent(renderer_.get());
}

}  // namespace bench
