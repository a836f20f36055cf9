#include "game/boot/Game.h"

#include "engine/assets/Assets.h"
#include "engine/text/Localization.h"
#include "game/boot/GameContent.h"
#include "game/core/scene/SceneType.h"

namespace game {
namespace {

/// How long the end of a run may wait for the disk and the backend, in seconds of the wall clock: room and a slow
/// answer may still come, but a player who closes the game is not held for long.
constexpr double kEndOfRunWait = 3;

}  // namespace

Game::Game(const GameOptions& options) : services_(options.services) {
    Assets::RequireContent();
    Localization::SetDeviceLanguage(options.deviceLanguage);
    engine_.On(FramePhase::Begin, [this] { services_.Poll(); });
    engine_.On(FramePhase::End, [this] { services_.EndFrame(); });
    RegisterGameContent();
    if (options.start) {
        options.start();
    } else {
        engine_.LoadScene(EnumName(SceneType::Scene_Init));
    }
}

// The engine still lives here, and with it the request queue, which goes once this returns.
Game::~Game() {
    if (engine_.HasQuit()) services_.FinishRun(kEndOfRunWait);
}

}  // namespace game
