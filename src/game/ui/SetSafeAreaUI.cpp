/*
 * Turns the safe area's pixels into fractions of the screen: 100 of 2000 pixels gives an anchor of
 * 0.05.
 */
#include "game/ui/SetSafeAreaUI.h"

#include "engine/render/Screen.h"

namespace game {

void SetSafeAreaUI::Awake() {
    const Rect safeArea = Screen::SafeArea();
    const Vec2 minAnchor = safeArea.Min() / Screen::Size(), maxAnchor = safeArea.Max() / Screen::Size();
    GetNode().SetAnchors(minAnchor, maxAnchor);
}

}  // namespace game
