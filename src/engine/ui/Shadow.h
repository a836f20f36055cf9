#pragma once

#include "engine/ui/MeshEffect.h"

namespace engine {

/// Draws a tinted, shifted copy of the graphic behind it.
class Shadow : public MeshEffect {
public:
    explicit Shadow(Color color = Color::Black().WithAlpha(0.5f), Vec2 distance = {1, -1})
        : color_(color), distance_(distance) {}

    Color EffectColor() const { return color_; }
    void SetEffectColor(Color color);
    Vec2 EffectDistance() const { return distance_; }

    void ModifyMesh(Mesh& mesh) override;

protected:
    /// Turns the last `count` vertices into a shifted copy in the effect colour, and appends them unchanged.
    void PushCopyBehind(std::vector<Vertex>& vertices, size_t count, Vec2 offset) const;

private:
    Color color_;
    Vec2 distance_;
};

/// Four shadows, one towards each corner. Texts look better with the outline of their font material.
class Outline final : public Shadow {
public:
    using Shadow::Shadow;
    void ModifyMesh(Mesh& mesh) override;
};

}  // namespace engine
