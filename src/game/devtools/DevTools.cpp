/*
 * Starts the game with the developer tools: both ways put up the frame times first, then load
 * either the usual first scene or the test scene.
 */
#include "game/devtools/DevTools.h"

#include "game/core/scene/SceneType.h"
#include "game/devtools/DebugFPSDisplay.h"
#include "game/devtools/templates/DevTemplates.h"

namespace game::devtools {
namespace {

constexpr char kTestScene[] = "Scene_DevTest";

void ShowFrameTimes() {
    Node::Build("FrameStats", BuildFrameStats, DebugFPSDisplay::CreateInstance()->GetNode());
}

}  // namespace

void StartWithCheatPanel() {
    ShowFrameTimes();
    Engine& engine = Engine::Current();
    // Added before the load so that no scene is missed; each load of the in-game scene builds a
    // new panel.
    engine.sceneLoaded.Add([](const std::string& scene, LoadMode) {
        if (scene == EnumName(SceneType::Scene_InGame)) Node::Build("Cheats", BuildCheatPanel);
    });
    engine.LoadScene(EnumName(SceneType::Scene_Init));
}

void StartTestScene() {
    ShowFrameTimes();
    Engine::Current().RegisterScene(kTestScene, BuildTestScene);
    Engine::Current().LoadScene(kTestScene);
}

}  // namespace game::devtools
