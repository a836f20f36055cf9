#pragma once

#include <optional>

#include "engine/render/WorldRenderer.h"

namespace engine {

/// Shows a sprite in the world; an empty sprite shows nothing.
class SpriteRenderer : public WorldRenderer {
public:
    SpriteRenderer() = default;
    explicit SpriteRenderer(Sprite shown, int order = 0) : sprite(std::move(shown)) { sortingOrder = order; }

    Sprite sprite;
    Color color;
    float grey = 0;
    Blend blend = Blend::Normal;
    bool flipX = false, flipY = false;
    float pixelsPerUnit = 100;
    /// The point of the picture that lies on the node.
    Vec2 pivot = Anchor::Center;
    /// In world units; stretches the picture, by its nine slices when it has them.
    std::optional<Vec2> size;

    Color GetColor() const { return color; }
    void SetColor(Color value) { color = value; }
    void SetAlpha(float alpha) { color.a = alpha; }

    void Draw(DrawList& list) override;
    Rect Bounds() const override;

private:
    Rect LocalRect() const;
    Affine ToWorld() const;

    Mesh mesh_;
};

}  // namespace engine
