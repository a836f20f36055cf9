#pragma once

#include <optional>
#include <vector>

#include "engine/input/PointerEventData.h"
#include "engine/ui/UiFwd.h"

namespace engine {

/// A snapshot of the graphics on all enabled canvases in drawing order, each with what the nodes above it impose.
/// Drawing, ray casts and the inspector share it, so they cannot disagree. Valid until the tree next changes.
class CanvasLayers {
public:
    struct Inherited {
        float alpha = 1, grey = 0;
        bool blocksRaycasts = true;
        /// In the world.
        std::optional<Rect> clip;
        Ptr<const GraphicRaycaster> raycaster;
        Ptr<const CutOutFilter> cutOuts;
        Ptr<Selectable> control;
    };
    struct Item : Inherited {
        Ptr<Graphic> graphic;
    };
    /// A canvas that sorts by itself, with the canvases nested in it.
    struct Layer {
        bool onScreen = true;
        int order = 0;
        size_t treeOrder = 0;
        Affine worldToScreen;
        std::vector<Item> items;
    };

    /// Without what a canvas group has faded out.
    static CanvasLayers ForDrawing() { return CanvasLayers(Purpose::Drawing); }
    /// Only what takes touches, seen or not.
    static CanvasLayers ForTouches() { return CanvasLayers(Purpose::Touches); }

    /// Every canvas reports itself once, which spares the snapshots a search through the whole world.
    static void Register(const Canvas& canvas);

    /// Bottom first.
    const std::vector<Layer>& Layers() const { return layers_; }
    /// Top-most first: the hits of one raycaster, or else of all enabled ones.
    std::vector<RaycastResult> Raycast(Vec2 screenPoint, Ptr<const GraphicRaycaster> only = nullptr) const;

private:
    enum class Purpose { Drawing, Touches };

    explicit CanvasLayers(Purpose purpose);
    bool LeadsToCanvas(const Node& node) const;
    void Visit(const Node& node, Inherited state, std::optional<size_t> layer);
    /// False when the canvas is not shown.
    bool Enter(const Canvas& canvas, Inherited& state, std::optional<size_t>& layer);

    Purpose purpose_;
    /// The nodes of the active canvases and all above them.
    std::vector<const Node*> waysToCanvases_;
    std::vector<Layer> layers_;
};

}  // namespace engine
