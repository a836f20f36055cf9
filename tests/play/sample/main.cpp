// Shows the sample scene in a real window and says what was tapped, for mouse-test.sh.
#include <iostream>

#include "engine/audio/Mixer.h"
#include "engine/host/Display.h"
#include "engine/host/MainLoop.h"
#include "game/boot/Game.h"
#include "tests/play/SampleScene.h"
#include "tests/support/TempFolder.h"

int main() {
    const TempFolder folder;
    game::Game game({.services = {.dataFolder = folder.Path()}, .start = game::LoadSampleScene});
    // Wider than the screen's shape, so that the pointer has to be mapped through the letterbox.
    engine::Display display({.title = "Sample", .size = {{800, 960}}});
    engine::Engine::System<engine::Mixer>().OpenDevice();

    std::set<std::string> told;
    game.GetEngine().On(engine::FramePhase::End, [&] {
        if (engine::Time::FrameCount() == 2) std::cout << "ready" << std::endl;
        for (const std::string& key : game.GetServices().Store().Keys()) {
            if (told.insert(key).second) std::cout << key << std::endl;
        }
    });
    engine::RunMainLoop(display);
}
