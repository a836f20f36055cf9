#pragma once

#include "game/ui/kit/Kit.h"

namespace game::devtools {

// The screens of the developer tools. Their labels are plain English, not keys.

/// Above the tutorial, which would block it, and below the loading screen.
inline constexpr int kDevOrder = kit::Order::Tutorial + 50;

/// The open panel, and a handle at the screen's edge that opens it again.
void BuildCheatPanel(Node& root);
void BuildFrameStats(Node& root);
/// A page for each tester.
void BuildTestScene(Node& root);

Button& DevButton(Node& parent, std::string name, std::string label, kit::Box box, Action onTap);
/// A tab in `bar` for each page, named after it, which shows just that page. The first is shown.
void AddTabs(Node& bar, const std::vector<Ref<Node>>& pages, Vec2 tabSize);

}  // namespace game::devtools
