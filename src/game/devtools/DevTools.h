#pragma once

namespace game::devtools {

// The two ways into the developer tools. Each runs in place of loading the first scene.

/// The game as usual, under the frame times, with the cheat panel open once the cafe has loaded.
void StartWithCheatPanel();
/// Only the test scene; the save is neither read nor written.
void StartTestScene();

}  // namespace game::devtools
