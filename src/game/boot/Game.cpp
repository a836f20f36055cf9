#include "game/boot/Game.h"

#include "engine/assets/Assets.h"
#include "engine/text/Localization.h"
#include "game/boot/GameContent.h"
#include "game/core/scene/SceneType.h"

namespace game {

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

}  // namespace game
