/*
 * Keeps a list of the enabled cameras, in the order they were enabled, and maps their views to the
 * screen.
 */
#include "engine/render/Camera.h"

#include "engine/render/Screen.h"

namespace engine {
namespace {

// Keeps a size of zero or less from dividing by zero or mirroring the view, so that WorldToScreen
// can be inverted.
constexpr float kSmallestSize = 1e-3f;

struct ActiveCameras {
    std::vector<Ref<Camera>> list;
};

}  // namespace

Ref<Camera> Camera::Main() {
    for (const Ref<Camera>& camera : Engine::System<ActiveCameras>().list) {
        if (camera && camera->isMain) return camera;
    }
    return nullptr;
}

std::vector<Ref<Camera>> Camera::All() {
    std::vector<Ref<Camera>> cameras = Engine::System<ActiveCameras>().list;
    std::erase(cameras, nullptr);
    // Stable, so cameras of equal depth draw in the order they were enabled.
    std::ranges::stable_sort(cameras, {}, [](const Ref<Camera>& camera) { return camera->depth; });
    return cameras;
}

Ref<Camera> Camera::Showing(const Node& node) {
    for (const Ref<Camera>& camera : Engine::System<ActiveCameras>().list) {
        if (camera && camera->stage && node.IsChildOf(*camera->stage)) return camera;
    }
    return Main();
}

Affine Camera::WorldToScreen() const {
    const float scale = kScreenHeight / 2 / std::max(orthographicSize, kSmallestSize);
    // The offset puts the node's position at the centre of the screen.
    return Affine::From(Screen::Size() / 2.0f - Vec2(GetNode().Position()) * scale, 0, Vec2(scale));
}

Rect Camera::ViewRect() const {
    return Rect::FromCenter(Vec2(GetNode().Position()), Vec2(Aspect(), 1) * 2.0f * orthographicSize);
}

void Camera::OnEnable() {
    Engine::System<ActiveCameras>().list.emplace_back(this);
}

void Camera::OnDisable() {
    std::erase(Engine::System<ActiveCameras>().list, this);
}

}  // namespace engine
