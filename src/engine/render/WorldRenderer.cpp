/*
 * Draws the world once per camera: it walks the node tree into a list of layers, sorts them, and
 * hands the draw list to each renderer while the camera's view is set. A sorting group becomes one
 * layer with members of its own, so sorting recurses into groups instead of flattening them. The
 * layers are collected anew for each camera.
 */
#include "engine/render/WorldRenderer.h"

#include "engine/base/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"

namespace engine {
namespace {

/// A renderer, or a sorting group with its members.
struct Layer {
    int order = 0;
    Ptr<WorldRenderer> renderer;
    std::vector<Layer> members;
};

/// Most nodes belong to a canvas, and asking a component whether it does is much quicker than a cast.
template <class T>
Ptr<T> As(Component& component) {
    return component.AsCanvasElement() ? nullptr : dynamic_cast<T*>(&component);
}

Ptr<SortingGroup> GroupOf(const Node& node) {
    for (const auto& component : node.ComponentList()) {
        if (const Ptr<SortingGroup> group = As<SortingGroup>(*component)) return group;
    }
    return nullptr;
}

void Collect(const Node& node, const std::vector<Ref<Node>>& foreignStages, std::vector<Layer>& layers) {
    const auto isThisNode = [&](const Ref<Node>& stage) { return stage.Get() == &node; };
    if (!node.ActiveInHierarchy() || std::ranges::any_of(foreignStages, isThisNode)) return;
    const Ptr<SortingGroup> group = GroupOf(node);
    // A disabled group adds no layer, so its renderers sort with those around it. The reference
    // into `layers` stays valid because the rest of this call adds to `into` alone.
    std::vector<Layer>& into =
        group && group->IsEnabled() ? layers.emplace_back(Layer{group->sortingOrder}).members : layers;
    for (const auto& component : node.ComponentList()) {
        const Ptr<WorldRenderer> renderer = As<WorldRenderer>(*component);
        if (renderer && renderer->IsEnabled()) into.push_back({renderer->sortingOrder, renderer});
    }
    for (const auto& child : node.ChildList()) Collect(*child, foreignStages, into);
}

void DrawSorted(std::vector<Layer>& layers, DrawList& list) {
    // Stable, because equal orders must keep the tree order in which Collect added them.
    std::ranges::stable_sort(layers, {}, &Layer::order);
    for (Layer& layer : layers) {
        if (layer.renderer) RunLogged([&] { layer.renderer->Draw(list); }, "drawing");
        DrawSorted(layer.members, list);
    }
}

std::vector<Layer> SeenBy(const Camera& camera, const std::vector<Ref<Camera>>& cameras) {
    std::vector<Ref<Node>> foreignStages;
    // Another camera's stage is left out even where it lies below this camera's own; cameras that
    // share a stage all see it.
    for (const Ref<Camera>& other : cameras) {
        if (other->stage != camera.stage) foreignStages.push_back(other->stage);
    }
    std::vector<Layer> layers;
    if (camera.stage) {
        Collect(*camera.stage, foreignStages, layers);
        return layers;
    }
    for (const auto& root : Engine::Current().Roots()) Collect(*root, foreignStages, layers);
    return layers;
}

}  // namespace

void DrawWorld(DrawList& list) {
    const std::vector<Ref<Camera>> cameras = Camera::All();
    for (const Ref<Camera>& camera : cameras) {
        list.Fill(Screen::Bounds(), camera->backgroundColor);
        list.SetView(camera->WorldToScreen());
        std::vector<Layer> layers = SeenBy(*camera, cameras);
        DrawSorted(layers, list);
        // Neither the next camera's fill nor what is drawn after the world may inherit this
        // camera's view.
        list.SetView({});
    }
}

}  // namespace engine
