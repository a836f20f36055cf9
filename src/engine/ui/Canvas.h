#pragma once

#include <optional>

#include "engine/ui/CanvasElement.h"

namespace engine {

enum class CanvasSpace { Screen, World };

/// Draws the graphics of its node and of those below it, in tree order. Disabled, it neither draws nor takes touches.
///
/// A screen canvas covers the logical screen, wherever it hangs in the tree, when no canvas lies above it or its node
/// was never given a size; otherwise it keeps its place like any node. A world canvas stays where it is put and is
/// seen through the main camera, above the world's sprites and below all screen canvases.
class Canvas final : public CanvasElement {
public:
    /// Nested in another canvas, this one is drawn in its place in the tree.
    Canvas() : CanvasElement(Role::Canvas) {}
    /// Drawn by its own order even when nested. Higher orders lie on top; equal ones follow the tree.
    explicit Canvas(int sortingOrder, CanvasSpace space = CanvasSpace::Screen)
        : CanvasElement(Role::Canvas), space_(space), sortingOrder_(sortingOrder), overrideSorting_(true) {}

    int SortingOrder() const { return sortingOrder_; }
    void SetSortingOrder(int order) { sortingOrder_ = order; }
    /// A nested canvas that overrides sorting also escapes the masks above it.
    bool OverrideSorting() const { return overrideSorting_; }
    void SetOverrideSorting(bool overrides) { overrideSorting_ = overrides; }
    CanvasSpace Space() const { return space_; }

    /// Settles all pending layout now instead of at the end of the frame.
    static void ForceUpdateCanvases();

protected:
    void OnAdded() override;
    void OnEnable() override { Place(); }
    void OnParentChanged() override { Place(); }
    void OnRectChanged() override;

private:
    struct Placement {
        Vec2 anchorMin, anchorMax, position, sizeDelta;
    };

    void Place();
    void CoverScreen();

    CanvasSpace space_ = CanvasSpace::Screen;
    int sortingOrder_ = 0;
    bool overrideSorting_ = false;
    bool hasOwnSize_ = false;
    bool placing_ = false;
    /// The node's own placement, while it covers the screen for want of a canvas above it.
    std::optional<Placement> suspended_;
};

/// Makes the node a screen canvas that takes touches: adds a Canvas and a GraphicRaycaster.
Canvas& AddScreenCanvas(Node& node, int sortingOrder);

}  // namespace engine
