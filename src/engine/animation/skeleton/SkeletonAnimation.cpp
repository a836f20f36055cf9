/*
 * Rebuilds the mesh from the present pose at each draw and places it with the node's transform,
 * scaled from rig pixels to world units.
 */
#include "engine/animation/skeleton/SkeletonAnimation.h"

namespace engine {

void SkeletonAnimation::Draw(DrawList& list) {
    mesh_.Clear();
    GetSkeleton().BuildMesh(mesh_, {}, ToWorld().Determinant() < 0);
    list.Draw(mesh_, ToWorld());
}

Affine SkeletonAnimation::ToWorld() const {
    return GetNode().LocalToWorld() * Affine::From({0, 0}, 0, Vec2(1 / pixelsPerUnit));
}

}  // namespace engine
