#pragma once

#include <vector>

#include "engine/scene/Node.h"

namespace engine {

/// An orthographic view of the world, centred on its node. Every active camera draws, lowest depth first, and the
/// canvases come above them all.
class Camera : public Component {
public:
    /// The first active camera with `isMain`; empty when there is none.
    static Ref<Camera> Main();
    /// The active cameras in drawing order.
    static std::vector<Ref<Camera>> All();
    /// The camera that draws this node: the one whose stage holds it, or else the main one.
    static Ref<Camera> Showing(const Node& node);

    /// Half the view's height in world units. At the default a sprite pixel is a logical pixel.
    float orthographicSize = 9.6f;
    float farClipPlane = 1000;
    int depth = 0;
    bool isMain = true;
    /// Fills the screen first; a clear colour lets the cameras below show through.
    Color backgroundColor = Color::Clear();
    /// When set, this camera draws only what lies below that node, and while it is active no other camera does.
    Ref<Node> stage;

    float Aspect() const { return kScreenWidth / kScreenHeight; }
    Affine WorldToScreen() const;
    /// Screen points are logical pixels from the lower left; z passes through.
    Vec3 WorldToScreenPoint(Vec3 world) const { return {WorldToScreen().Apply(Vec2(world)), world.z}; }
    Vec3 ScreenToWorldPoint(Vec2 screen) const { return {WorldToScreen().Inverse().Apply(screen), 0}; }
    /// The part of the world in view.
    Rect ViewRect() const;

protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace engine
