#pragma once

#include "engine/animation/skeleton/SkeletonPlayer.h"
#include "engine/render/WorldRenderer.h"

namespace engine {

/// Shows an animated skeleton in the world, with the rig's origin on the node. A negative x scale mirrors it.
class SkeletonAnimation : public WorldRenderer, public SkeletonPlayer {
public:
    explicit SkeletonAnimation(const Shared<const SkeletonData>& data) : SkeletonPlayer(data) {}

    float pixelsPerUnit = 100;

    void Draw(DrawList& list) override;
    /// Of the present pose and skin, whether or not it has been drawn yet.
    Rect Bounds() const override { return ToWorld().Bounds(GetSkeleton().Bounds()); }

protected:
    void OnEnable() override { PlayWhileActive(*this); }

private:
    Affine ToWorld() const;

    Mesh mesh_;
};

}  // namespace engine
