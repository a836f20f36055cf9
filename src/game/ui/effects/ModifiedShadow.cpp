/*
 * Grows an active graphic's vertex list with shifted copies of its original vertices; a subclass
 * picks the grid, as Outline8 does with one step to each side.
 */
#include "game/ui/effects/ModifiedShadow.h"

namespace game::Pellwick::Outline {

void ModifiedShadow::ModifyMesh(Mesh& mesh) {
    if (IsActiveAndEnabled()) ModifyVertices(mesh.vertices);
}

void ModifiedShadow::AddGridOfCopies(std::vector<Vertex>& verts, int stepsX, int stepsY) const {
    const size_t count = verts.size();
    verts.reserve(count * (2 * stepsX + 1) * (2 * stepsY + 1));
    const Vec2 step = EffectDistance() / Vec2(stepsX, stepsY);
    for (int x = -stepsX; x <= stepsX; ++x) {
        for (int y = -stepsY; y <= stepsY; ++y) {
            // Steps of 1 and 1 visit nine cells; the centre is the graphic itself, so eight copies
            // remain.
            if (x != 0 || y != 0) PushCopyBehind(verts, count, step * Vec2(x, y));
        }
    }
}

}  // namespace game::Pellwick::Outline
