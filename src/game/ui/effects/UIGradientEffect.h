#pragma once

#include "engine/animation/Curve.h"
#include "engine/ui/MeshEffect.h"
#include "game/core/Prelude.h"

namespace game {

/// Recolours the vertices of its node's graphic from a gradient that runs upwards or to the right.
class UIGradientEffect : public MeshEffect {
public:
    enum class Type : int { None = 0, Vertical = 1, Horizontal = 2 };

    UIGradientEffect() = default;
    UIGradientEffect(Type type, Color from, Color to)
        : GradientType(type), gradient{{0, from}, {1, to, Ease::Linear}} {}

    /// A mesh without extent in the gradient's direction takes its start colour.
    void ModifyMesh(Mesh& mesh) override;

    Type GradientType = Type::None;
    /// Shifts the gradient, as a fraction of the mesh's extent.
    float Offset = 0;
    /// Over 0 to 1.
    Curve<Color> gradient;
};

}  // namespace game
