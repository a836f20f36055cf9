/*
 * Builds the sprite's rectangle around its pivot in the node's space and draws it through the
 * node's transform, mirrored where asked.
 */
#include "engine/render/SpriteRenderer.h"

namespace engine {

void SpriteRenderer::Draw(DrawList& list) {
    if (!sprite) return;
    mesh_.Clear();
    if (size) {
        // Turns border pixels into world units: 20 pixels at 100 per unit become 0.2.
        mesh_.AddSliced(sprite, LocalRect(), {}, 1 / pixelsPerUnit);
    } else {
        mesh_.AddSprite(sprite, LocalRect());
    }
    list.Draw(mesh_, ToWorld(), {color, grey, blend});
}

Rect SpriteRenderer::Bounds() const {
    return ToWorld().Bounds(LocalRect());
}

Rect SpriteRenderer::LocalRect() const {
    const Vec2 extent = size.value_or(sprite.Size() / pixelsPerUnit);
    return {-extent.x * pivot.x, -extent.y * pivot.y, extent.x, extent.y};
}

Affine SpriteRenderer::ToWorld() const {
    return GetNode().LocalToWorld() * Affine{{flipX ? -1 : 1, 0}, {0, flipY ? -1 : 1}, {0, 0}};
}

}  // namespace engine
