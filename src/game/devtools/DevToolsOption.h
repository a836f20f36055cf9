#pragma once

#include <CLI/CLI.hpp>

#include "game/core/Prelude.h"
#include "game/devtools/DevTools.h"

namespace game::devtools {

/// Gives a program `--dev-tools panel|scene`, which chooses the action that the game starts with.
inline void AddDevToolsOption(CLI::App& app, Action& start) {
    const auto choose = [&start](const std::string& tool) {
        start = tool == "panel" ? StartWithCheatPanel : StartTestScene;
    };
    app.add_option_function<std::string>("--dev-tools", choose, "Opens the cheat panel in the game, or the test scene")
        ->check(CLI::IsMember({"panel", "scene"}))
        ->option_text("panel|scene");
}

}  // namespace game::devtools
