// The frame that all popups share.
#pragma once

#include <string>

#include "engine/ui/UiFwd.h"
#include "game/ui/kit/Style.h"

namespace engine {
class Animator;
}

namespace game {
class BaseUI;
}

namespace game::kit {

/// `{.titleKey = "popup_x_title", .size = {880, 1000}}`
struct PopupOptions {
    /// May be empty when code sets the title.
    std::string titleKey = {};
    Vec2 size{880, 900};
    /// Of the window's centre, above the screen's.
    float y = 0;
    Tone tone = Tone::Berry;
    /// Among popups of one order, the one shown last lies on top.
    int order = Order::Popup;
    bool ribbon = true;
    bool closeButton = true;
    /// Without the panel the window is an empty node, for celebrations and full-screen pages.
    bool panel = true;
    /// Without the animator the popup still makes its entrance, but sends no events and goes at once.
    bool animated = true;
};

struct PopupFrame {
    /// Add the contents here. The ribbon covers its upper 90; keep 50 from the other edges.
    Node& window;
    /// The dimmed screen around the window. Like the close button it is bound to nothing yet.
    Button& dim;
    Ref<Text> title;
    Ref<Button> close;
    /// Its states are kPopupOpenState and "Popup_End"; `State(name)` extends them.
    Ref<Animator> animator;
};

inline constexpr const char* kPopupOpenState = "Popup_Start";
inline constexpr float kPopupOpenSeconds = 0.28f, kPopupCloseSeconds = 0.16f;

/// Makes the popup's node a canvas with the dim, the window and the animator, and assigns BaseUI's fields: the node
/// itself is the container. It stays active unless the template switches it off.
PopupFrame Popup(BaseUI& popup, const PopupOptions& options);
/// The same frame for a popup that is no BaseUI and is simply switched on and off.
PopupFrame Popup(Node& root, const PopupOptions& options);

/// For a popup with a frame of its own: gives the container the animator, both clips with their events, and the
/// relay. The container fades and `window` springs; a window as wide as the screen only fades.
Animator& AnimatePopup(Node& container, Node& window);
/// Makes the node a canvas that rises above the others of its order whenever it is shown.
void MakePopupCanvas(Node& node, int order = Order::Popup);

}  // namespace game::kit
