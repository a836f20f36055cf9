#include "game/boot/Game.h"

#include "engine/assets/Assets.h"
#include "engine/text/Localization.h"
#include "game/boot/GameContent.h"
#include "game/core/scene/SceneType.h"

namespace game {
namespace {

/// How long the end of the game waits for the disk and the backend, in seconds of the wall clock: a failed commit and
/// a connection error are tried again at once and given up within it.
constexpr double kLastAnswersWait = 3;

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
    if (engine_.HasQuit()) services_.FinishExchanges(kLastAnswersWait);
}

}  // namespace game
