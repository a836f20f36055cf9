/*
 * Replaces each vertex colour with the gradient's value at the vertex's place between the mesh's
 * two bounds.
 */
#include "game/ui/effects/UIGradientEffect.h"

namespace game {

void UIGradientEffect::ModifyMesh(Mesh& mesh) {
    if (!IsActiveAndEnabled() || mesh.IsEmpty() || GradientType == Type::None) return;
    const int axis = GradientType == Type::Horizontal ? 0 : 1;
    const Rect bounds = mesh.Bounds();
    const float start = bounds.Min()[axis], extent = bounds.Size()[axis];
    for (Vertex& vertex : mesh.vertices) {
        // With an Offset of 0.25, a vertex halfway along samples the gradient at 0.25.
        vertex.color = gradient.Evaluate(extent > 0 ? (vertex.position[axis] - start) / extent - Offset : 0);
    }
}

}  // namespace game
