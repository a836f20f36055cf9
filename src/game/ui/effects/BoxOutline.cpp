/*
 * Surrounds the mesh with a grid of copies while the component is active and enabled.
 */
#include "game/ui/effects/BoxOutline.h"

namespace game::Pellwick::Outline {

void BoxOutline::SetHalfSampleCountX(int value) {
    // Out-of-range counts are clamped, not refused: 0 becomes 1 and 25 becomes 20.
    m_halfSampleCountX = std::clamp(value, 1, maxHalfSampleCount);
    SetVerticesDirty();
}

void BoxOutline::SetHalfSampleCountY(int value) {
    m_halfSampleCountY = std::clamp(value, 1, maxHalfSampleCount);
    SetVerticesDirty();
}

void BoxOutline::ModifyVertices(std::vector<Vertex>& verts) {
    if (IsActiveAndEnabled()) AddGridOfCopies(verts, m_halfSampleCountX, m_halfSampleCountY);
}

}  // namespace game::Pellwick::Outline
