#pragma once

#include "engine/animation/skeleton/SkeletonPlayer.h"
#include "engine/ui/Graphic.h"

namespace engine {

/// Shows an animated skeleton on a canvas, clipped and faded like any graphic. The rig's origin lies on the node's
/// pivot and a pixel of the rig is a logical pixel: scale the node to size it.
class SkeletonGraphic : public Graphic, public SkeletonPlayer {
public:
    explicit SkeletonGraphic(const Shared<const SkeletonData>& data) : SkeletonPlayer(data) {}

protected:
    void OnEnable() override { PlayWhileActive(*this); }
    void PopulateMesh(Mesh& mesh) override {
        GetSkeleton().BuildMesh(mesh, GetColor(), GetNode().LocalToWorld().Determinant() < 0);
    }
    bool IsAnimated() const override { return true; }
};

}  // namespace engine
