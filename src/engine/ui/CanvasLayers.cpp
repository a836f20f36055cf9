/*
 * Walks the tree from its roots and collects graphics into layers, one for each shown canvas that
 * sorts by itself. The constructor settles the layout, marks the nodes that lead to active
 * canvases, visits only those until a canvas opens a layer, and finally sorts the layers from
 * bottom to top. On the way down, Visit hands each node a copy of the inherited state, which
 * Impose alters, so siblings do not affect each other. Raycast reads the finished layers
 * backwards.
 */
#include "engine/ui/CanvasLayers.h"

#include <ranges>

#include "engine/render/Camera.h"
#include "engine/scene/Engine.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CutOut.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/controls/Selectable.h"
#include "engine/ui/layout/Layout.h"

namespace engine {
namespace {

using Role = CanvasElement::Role;

// Holds weak entries: a canvas that is gone reads as null, is skipped by the snapshots and is
// removed at the next registration.
struct KnownCanvases {
    std::vector<Ref<const Canvas>> list;
};

void Impose(CanvasElement& element, CanvasLayers::Inherited& state) {
    // A disabled raycaster still claims its graphics; that is what switches them off.
    if (element.GetRole() == Role::Raycaster) state.raycaster = static_cast<GraphicRaycaster*>(&element);
    if (!element.IsEnabled()) return;
    switch (element.GetRole()) {
        case Role::Group: {
            const auto& group = static_cast<CanvasGroup&>(element);
            state.alpha *= group.Alpha();
            state.blocksRaycasts = state.blocksRaycasts && group.BlocksRaycasts();
            break;
        }
        case Role::Mask: {
            const Rect rect = element.GetNode().WorldRect();
            // Nested masks leave only what they have in common, and an empty intersection still
            // clips.
            state.clip = state.clip ? state.clip->Intersection(rect) : rect;
            break;
        }
        case Role::CutOutFilter: state.cutOuts = static_cast<CutOutFilter*>(&element); break;
        case Role::Control:
            state.control = static_cast<Selectable*>(&element);
            // The strongest grey wins; unlike alpha, it does not add up through nested controls.
            state.grey = std::max(state.grey, state.control->Grey());
            break;
        default: break;
    }
}

bool IsHit(const CanvasLayers::Item& item, Vec2 worldPoint) {
    return (!item.clip || item.clip->Contains(worldPoint)) && item.graphic->Covers(worldPoint) &&
           !(item.cutOuts && item.cutOuts->IsInHole(worldPoint));
}

}  // namespace

void CanvasLayers::Register(const Canvas& canvas) {
    auto& canvases = Engine::System<KnownCanvases>().list;
    std::erase(canvases, nullptr);
    canvases.emplace_back(canvas);
}

CanvasLayers::CanvasLayers(Purpose purpose) : purpose_(purpose) {
    Layout::Settle();
    // A growing list would copy its layers rather than move them, since glm's vectors do not promise not to throw.
    layers_.reserve(Engine::System<KnownCanvases>().list.size());
    for (const Ref<const Canvas>& canvas : Engine::System<KnownCanvases>().list) {
        if (!canvas || !canvas->GetNode().ActiveInHierarchy()) continue;
        // Climbs until it meets a node already marked, since all above that one were marked by an
        // earlier climb.
        for (Ref<Node> node = canvas->GetNode(); node && !LeadsToCanvas(*node); node = node->Parent()) {
            waysToCanvases_.push_back(node.Get());
        }
    }
    for (const auto& root : Engine::Current().Roots()) {
        if (LeadsToCanvas(*root)) Visit(*root, {}, std::nullopt);
    }
    // False sorts before true, which puts world canvases below screen ones. The tree order differs
    // for each layer, so equal orders still have a fixed sequence.
    std::ranges::sort(layers_, {},
                      [](const Layer& layer) { return std::tuple(layer.onScreen, layer.order, layer.treeOrder); });
}

bool CanvasLayers::LeadsToCanvas(const Node& node) const {
    return std::ranges::find(waysToCanvases_, &node) != waysToCanvases_.end();
}

void CanvasLayers::Visit(const Node& node, Inherited state, std::optional<size_t> layer) {
    for (CanvasElement* element : node.CanvasElements()) {
        // A canvas that is not shown takes everything below it along, even nested canvases with
        // their own order.
        if (element->GetRole() == Role::Canvas && !Enter(static_cast<Canvas&>(*element), state, layer)) return;
        Impose(*element, state);
    }
    // Nothing below could undo this: alpha is only multiplied further, and blocking, once off,
    // stays off. Touches ignore alpha here, and drawing ignores blocking.
    if (purpose_ == Purpose::Drawing ? state.alpha <= 0 : !state.blocksRaycasts) return;

    if (!layer) {
        // Above the first canvas no graphic can be shown, so only the marked branches are worth a
        // visit.
        for (const auto& child : node.ChildList()) {
            if (LeadsToCanvas(*child)) Visit(*child, state, layer);
        }
        return;
    }
    // A second pass, so that a group or mask counts for its node's graphics even when it was added
    // after them.
    for (CanvasElement* element : node.CanvasElements()) {
        if (element->GetRole() != Role::Graphic || !element->IsEnabled()) continue;
        auto* graphic = static_cast<Graphic*>(element);
        if (purpose_ == Purpose::Drawing || (state.raycaster && graphic->RaycastTarget())) {
            layers_[*layer].items.push_back({state, graphic});
        }
    }
    for (const Node* child : node.ActiveChildren()) Visit(*child, state, layer);
}

bool CanvasLayers::Enter(const Canvas& canvas, Inherited& state, std::optional<size_t>& layer) {
    if (!canvas.IsEnabled()) return false;
    // Goes on in the surrounding layer, with its clip unchanged.
    if (layer && !canvas.OverrideSorting()) return true;

    Layer added{.order = canvas.SortingOrder(), .treeOrder = layers_.size()};
    if (canvas.Space() == CanvasSpace::World) {
        // Canvases lie above every camera's picture, so one whose camera is covered by another has to stay away.
        const Ref<Camera> camera = Camera::Showing(canvas.GetNode());
        if (!camera || camera != Camera::All().back()) return false;
        added.onScreen = false;
        added.worldToScreen = camera->WorldToScreen();
    }
    // Frees the canvas from the masks above it; alpha, grey and the rest still carry over.
    state.clip.reset();
    layer = layers_.size();
    layers_.push_back(std::move(added));
    return true;
}

std::vector<RaycastResult> CanvasLayers::Raycast(Vec2 screenPoint, Ptr<const GraphicRaycaster> only) const {
    std::vector<RaycastResult> hits;
    for (const Layer& layer : layers_ | std::views::reverse) {
        // Clips and graphics are measured in the world, so the point is taken there through each
        // layer's own mapping.
        const Vec2 point = layer.worldToScreen.Inverse().Apply(screenPoint);
        for (const Item& item : layer.items | std::views::reverse) {
            // A raycaster asked for by name answers even while disabled.
            const bool asked = only ? item.raycaster == only : item.raycaster->IsEnabled();
            if (asked && IsHit(item, point)) hits.push_back({item.graphic->GetNode()});
        }
    }
    return hits;
}

}  // namespace engine
