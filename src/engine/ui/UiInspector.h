#pragma once

#include <string>
#include <vector>

#include "engine/scene/Node.h"

namespace engine {

/// Something on the screen that shows text or takes input.
struct UiElement {
    Ref<Node> node;
    std::string path;
    /// Without tags. A control has the texts on it, joined by spaces.
    std::string text;
    /// The part that is on the screen and inside its masks, in logical pixels from the lower left corner.
    Rect rect;
    /// It is a button or toggle that accepts input.
    bool button = false;
    /// A press at the rectangle's centre gets to it; for a text, nothing that lies above it is hit first.
    bool reachable = false;
};

/// What is visible now, in drawing order. For test tools.
std::vector<UiElement> ListUiElements();

/// One line for each visible text that does not fit its box, with its path, its text and both sizes. For tests.
std::vector<std::string> ListOverflowingTexts();

}  // namespace engine
