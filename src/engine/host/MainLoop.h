#pragma once

namespace engine {

class Display;

/// Runs and shows the current engine's frames in real time, sleeping between them, until it has quit. A signal caught
/// by QuitSignals makes it quit.
void RunMainLoop(Display& display);

}  // namespace engine
