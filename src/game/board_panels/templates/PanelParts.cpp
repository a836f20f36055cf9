/*
 * Builds small pieces of interface that several panels share, from kit pictures placed in a given
 * parent.
 */
#include "game/board_panels/templates/PanelParts.h"

#include "game/ui/kit/Kit.h"

namespace game {

Node& AddInventoryFace(Node& parent, std::string name, kit::Box box) {
    Node& face = kit::Picture(parent, std::move(name), "kit_button_honey", box).GetNode();
    kit::Icon(face, "Icon", "icon_inventory", kit::Fill(16, 10, 16, 26));
    return face;
}

// Each centre lies 48 / 2 = 24 inside its edge, so a fade covers the outermost 48 units. The
// bottom one is the same picture flipped by a vertical scale of -1.
ScrollFades AddScrollFades(ScrollRect& list) {
    constexpr float kHeight = 48;
    Node& view = list.GetNode();
    const float width = view.Size().x;
    return {kit::Picture(view, "TopFade", "panel_fade", {0, -kHeight / 2, width, kHeight, Anchor::Top}).GetNode(),
            kit::Picture(view, "BottomFade", "panel_fade", {0, kHeight / 2, width, kHeight, Anchor::Bottom})
                .GetNode()
                .SetLocalScale({1, -1, 1})};
}

}  // namespace game
