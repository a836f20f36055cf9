// What the player sees while the game starts, and when it cannot.
#pragma once

#include <string>

#include "game/core/Prelude.h"

namespace game {

/// Answers the canvas, which holds the LoadingManage.
Node& AddLoadingScreen(Node& parent);
/// Covers everything with an apology, the detail for support and a button that quits. It needs no manager, since any
/// of them may be what failed.
void AddStartupFailure(Node& parent, const std::string& detail);

}  // namespace game
