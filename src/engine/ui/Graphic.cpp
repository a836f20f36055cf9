/*
 * Keeps a graphic's mesh and rebuilds it on demand, and tests points against its rectangle.
 * Setters only mark the mesh dirty; the work is done in GetMesh.
 */
#include "engine/ui/Graphic.h"

#include "engine/ui/MeshEffect.h"

namespace engine {

bool Graphic::Covers(Vec2 worldPoint) const {
    const Affine& toWorld = GetNode().LocalToWorld();
    // Scaled to nothing, it has no inverse to bring the point into local space.
    if (toWorld.Determinant() == 0) return false;
    const Rect rect = GetNode().LocalRect();
    return Rect::FromCenter(rect.Center(), rect.Size() + 2 * raycastMargin_)
        .Contains(toWorld.Inverse().Apply(worldPoint));
}

const Mesh& Graphic::GetMesh() {
    const Rect rect = GetNode().LocalRect();
    if (!meshDirty_ && rect == meshRect_ && !IsAnimated()) return mesh_;
    // Cleared before building, so that a change made meanwhile causes another rebuild.
    meshDirty_ = false;
    meshRect_ = rect;
    mesh_.Clear();
    PopulateMesh(mesh_);
    for (const auto& effect : GetNode().GetComponents<MeshEffect>()) {
        if (effect->IsEnabled()) effect->ModifyMesh(mesh_);
    }
    return mesh_;
}

void Graphic::Draw(DrawList& list, const DrawStyle& style) {
    list.Draw(GetMesh(), GetNode().LocalToWorld(), style);
}

}  // namespace engine
