/*
 * Lists what a user can see and touch on the canvases, and the texts that outgrow their boxes.
 * Listing walks the drawing layers once and records controls, texts and the drawing order; Finish
 * then tries a touch at the centre of each element to find out whether something covers it.
 * ListOverflowingTexts is separate and compares each text's laid-out size with its node's.
 */
#include "engine/ui/UiInspector.h"

#include <fmt/format.h>

#include <map>

#include "engine/render/Screen.h"
#include "engine/ui/CanvasLayers.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/Selectable.h"

namespace engine {
namespace {

using Item = CanvasLayers::Item;
using Layer = CanvasLayers::Layer;

// Excess up to this much is let pass: in a box 100 wide, 102 still fits and 103 is reported.
constexpr float kOverflowTolerance = 2;

/// The part of a world rectangle that the item's masks and the screen leave, on the screen.
Rect VisiblePart(const Rect& rect, const Item& item, const Layer& layer) {
    // The clip is in world space and the screen's bounds are not, so one is applied before the
    // transform and the other after it.
    return layer.worldToScreen.Bounds(item.clip ? rect.Intersection(*item.clip) : rect).Intersection(Screen::Bounds());
}

// Null unless the graphic is a text with something to show.
Ptr<const Text> ShownText(const Item& item) {
    const auto* text = dynamic_cast<const Text*>(item.graphic.Get());
    return text && text->Alpha() > 0 && !text->GetText().empty() ? text : nullptr;
}

/// A text whose node has no size takes the room of its glyphs.
Rect TextRect(const Text& text) {
    const Node& node = text.GetNode();
    if (!node.LocalRect().IsEmpty()) return node.WorldRect();
    return node.LocalToWorld().Bounds(Rect::FromCenter(node.LocalRect().Center(), text.GetLayout().Size()));
}

std::string Reading(const Text& text) {
    return text.Style().richText ? TextLayout::StripTags(text.GetText()) : text.GetText();
}

// Finish moves the elements out, so it can be called only once.
class Listing {
public:
    Listing() {
        const CanvasLayers shown = CanvasLayers::ForDrawing();
        for (const Layer& layer : shown.Layers()) {
            for (const Item& item : layer.items) {
                // The first graphic gets 0 and later ones more. A node that comes up again keeps
                // its first place.
                depths_.emplace(&item.graphic->GetNode(), depths_.size());
                // Goes before AddText, which leaves out a text on a control's own node because the
                // control lists it already.
                if (item.control) AddToControl(item, layer);
                AddText(item, layer);
            }
        }
    }

    std::vector<UiElement> Finish() {
        // Elements that masks or the screen's edge hide completely are dropped. This shifts the
        // indexes in `controls_`, so from here on only its keys may be used.
        std::erase_if(elements_, [](const UiElement& element) { return element.rect.IsEmpty(); });
        const CanvasLayers touchable = CanvasLayers::ForTouches();
        for (UiElement& element : elements_) {
            const std::vector<RaycastResult> hits = touchable.Raycast(element.rect.Center());
            element.path = element.node->Path();
            element.reachable = IsReached(element, hits.empty() ? nullptr : hits.front().node);
        }
        return std::move(elements_);
    }

private:
    void AddToControl(const Item& item, const Layer& layer) {
        const Selectable& control = *item.control;
        Node& node = control.GetNode();
        // On first sight this is the index of the element pushed just below; later graphics of the
        // same control find that element again.
        const auto [place, isNew] = controls_.emplace(&node, elements_.size());
        if (isNew) {
            // A control without a size of its own borrows the rectangle of the graphic it was
            // first met through.
            const Node& shape = node.LocalRect().IsEmpty() ? item.graphic->GetNode() : node;
            const bool tappable = dynamic_cast<const IPointerClickHandler*>(&control) && control.AcceptsInput();
            elements_.push_back(
                {.node = node, .rect = VisiblePart(shape.WorldRect(), item, layer), .button = tappable});
        }
        if (const auto text = ShownText(item)) {
            std::string& all = elements_[place->second].text;
            // Texts join in drawing order: "Buy" and then "100" read "Buy 100".
            all += (all.empty() ? "" : " ") + Reading(*text);
        }
    }

    void AddText(const Item& item, const Layer& layer) {
        const auto text = ShownText(item);
        if (!text || controls_.contains(&text->GetNode())) return;
        elements_.push_back(
            {.node = text->GetNode(), .text = Reading(*text), .rect = VisiblePart(TextRect(*text), item, layer)});
    }

    // `hit` is the node of the top-most graphic that takes a touch at the element's centre, or
    // null.
    bool IsReached(const UiElement& element, Ref<Node> hit) const {
        if (controls_.contains(element.node.Get())) {
            while (hit && !controls_.contains(hit.Get())) hit = hit->Parent();
            return hit == element.node;
        }
        // A plain text needs no touches itself; it only must not be covered.
        if (!hit) return true;
        const auto depth = depths_.find(hit.Get());
        // With the text at place 5, a hit at 3 lies behind it and is fine, while one at 8 covers
        // it. A hit that is not among the drawn graphics counts as covering.
        return depth != depths_.end() && depth->second <= depths_.at(element.node.Get());
    }

    std::vector<UiElement> elements_;
    /// The index of each control's element, and the place of each graphic in the drawing order.
    std::map<const Node*, size_t> controls_, depths_;
};

}  // namespace

std::vector<UiElement> ListUiElements() {
    return Listing().Finish();
}

std::vector<std::string> ListOverflowingTexts() {
    std::vector<std::string> lines;
    const CanvasLayers shown = CanvasLayers::ForDrawing();
    for (const Layer& layer : shown.Layers()) {
        for (const Item& item : layer.items) {
            const auto text = ShownText(item);
            // Without a box there is nothing to outgrow.
            if (!text || text->GetNode().LocalRect().IsEmpty()) continue;
            const Vec2 box = text->GetNode().Size(), size = text->GetLayout().Size();
            if (size.x <= box.x + kOverflowTolerance && size.y <= box.y + kOverflowTolerance) continue;
            lines.push_back(fmt::format("{}: \"{}\" takes {:.0f} x {:.0f} in a box of {:.0f} x {:.0f}",
                                        text->GetNode().Path(), Reading(*text), size.x, size.y, box.x, box.y));
        }
    }
    return lines;
}

}  // namespace engine
