/*
 * Keeps a screen canvas either stretched over the screen or at its own placement. OnRectChanged
 * notes whether the node has a size of its own; Place, run on enabling and on a change of parent,
 * then covers the screen or puts back what it had set aside. CoverScreen changes the rect too, and
 * `placing_` keeps OnRectChanged from taking that for a new size.
 */
#include "engine/ui/Canvas.h"

#include "engine/render/Screen.h"
#include "engine/ui/CanvasLayers.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/layout/Layout.h"

namespace engine {

void Canvas::ForceUpdateCanvases() {
    Layout::Settle();
}

void Canvas::OnAdded() {
    CanvasLayers::Register(*this);
    OnRectChanged();
}

void Canvas::OnRectChanged() {
    if (placing_ || space_ == CanvasSpace::World) return;
    const Vec2 size = GetNode().Size();
    hasOwnSize_ = size != Vec2(0) && size != Screen::Size();
    suspended_.reset();
    if (!hasOwnSize_) CoverScreen();
}

void Canvas::Place() {
    if (space_ == CanvasSpace::World) return;
    if (!hasOwnSize_) return CoverScreen();

    Node& node = GetNode();
    const bool nested = node.Parent() && node.Parent()->GetComponentInParent<Canvas>();
    if (!nested && node.ActiveInHierarchy()) {
        // Saved only once, as a second time would record the screen's placement instead of the
        // node's own.
        if (!suspended_) suspended_ = {node.AnchorMin(), node.AnchorMax(), node.AnchoredPosition(), node.SizeDelta()};
        CoverScreen();
    } else if (nested && suspended_) {
        const Placement own = *std::exchange(suspended_, std::nullopt);
        node.SetAnchors(own.anchorMin, own.anchorMax).SetAnchoredPosition(own.position).SetSizeDelta(own.sizeDelta);
    }
}

void Canvas::CoverScreen() {
    Node& node = GetNode();
    placing_ = true;
    node.SetAnchors(Anchor::Center, Anchor::Center).SetSizeDelta(Screen::Size());
    node.SetPosition({Screen::Size() * node.Pivot(), 0});
    const Vec2 above = node.Parent() ? Vec2(node.Parent()->WorldScale()) : Vec2(1);
    // Cancels the scale from above: 0.5 there gives 2 here. Zero cannot be cancelled and is left
    // alone.
    if (above.x != 0 && above.y != 0) node.SetLocalScale({1.0f / above, 1});
    placing_ = false;
}

Canvas& AddScreenCanvas(Node& node, int sortingOrder) {
    node.Add<GraphicRaycaster>();
    return node.Add<Canvas>(sortingOrder);
}

}  // namespace engine
