/*
 * Draws the canvases layer by layer, in the order CanvasLayers gives them. For each layer it sets
 * the view, works out which part of the world the screen shows, skips graphics that can't be seen
 * and draws the rest inside their clip. Graphics with cut-outs take a longer way, through a copy
 * of their mesh.
 */
#include "engine/ui/CanvasRenderer.h"

#include "engine/base/Log.h"
#include "engine/render/Screen.h"
#include "engine/ui/CanvasLayers.h"
#include "engine/ui/CutOut.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/MeshCut.h"

namespace engine {
namespace {

/// How far shadows and outlines are taken to reach beyond a graphic's rectangle, in its own units.
constexpr float kEffectReach = 32;

bool IsOutOfSight(const CanvasLayers::Item& item, const Rect& view) {
    const Graphic& graphic = *item.graphic;
    if (graphic.Alpha() <= 0) return true;
    // Its rectangle tells nothing about where it draws, so it is kept.
    if (!graphic.StaysInRect()) return false;
    const Node& node = graphic.GetNode();
    // The size may be negative, hence the abs. A width of 100 becomes 100 + 2 * 32 = 164.
    const Rect reach = Rect::FromCenter(node.LocalRect().Center(), glm::abs(node.Size()) + 2 * kEffectReach);
    return !node.LocalToWorld().Bounds(reach).Overlaps(item.clip.value_or(view));
}

void DrawItem(DrawList& list, const CanvasLayers::Item& item) {
    Graphic& graphic = *item.graphic;
    const DrawStyle style{Color::White().WithAlpha(item.alpha), std::max(item.grey, graphic.Grey()),
                          graphic.GetBlend()};
    if (!item.cutOuts) return graphic.Draw(list, style);

    // A copy, since the graphic keeps its own mesh for later frames. It is moved to world space
    // because the holes' edges are given there.
    Mesh mesh = graphic.GetMesh();
    mesh.Transform(graphic.GetNode().LocalToWorld());
    for (const auto& hole : item.cutOuts->OpenHoles()) CutHole(mesh, hole->Edge());
    // The vertices are in world space already, so no transform is passed.
    list.Draw(mesh, {}, style);
}

}  // namespace

void DrawCanvases(DrawList& list) {
    const CanvasLayers canvases = CanvasLayers::ForDrawing();
    for (const CanvasLayers::Layer& layer : canvases.Layers()) {
        list.SetView(layer.worldToScreen);
        // The screen in world space, to be comparable with clips and node bounds.
        const Rect view = layer.worldToScreen.Inverse().Bounds(Screen::Bounds());
        for (const CanvasLayers::Item& item : layer.items) {
            if (IsOutOfSight(item, view)) continue;
            if (item.clip) list.PushClip(*item.clip);
            RunLogged([&] { DrawItem(list, item); }, "drawing the canvas");
            if (item.clip) list.PopClip();
        }
    }
    list.SetView({});
}

}  // namespace engine
