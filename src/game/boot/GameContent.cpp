/*
 * Fills the engine's registries with what the game can build: templates by feature area, and
 * scenes by name. It runs once an engine exists, before the first scene is requested, since a
 * scene can only be loaded once its builder is known.
 */
#include "game/boot/GameContent.h"

#include "game/board/templates/BoardTemplates.h"
#include "game/board_panels/templates/BoardPanelTemplates.h"
#include "game/boot/templates/InGameScene.h"
#include "game/core/scene/SceneType.h"
#include "game/online/templates/OnlineTemplates.h"
#include "game/orders/templates/OrderTemplates.h"
#include "game/orders/tutorial/templates/TutorialTemplates.h"
#include "game/shop/templates/RewardTemplates.h"
#include "game/shop/templates/ShopTemplates.h"
#include "game/ui/templates/UiTemplates.h"
#include "game/world/story/templates/StoryTemplates.h"
#include "game/world/templates/WorldTemplates.h"

namespace game {
namespace {

void RegisterTemplates() {
    RegisterUiTemplates();

    RegisterBoardTemplates();

    RegisterBoardPanelTemplates();

    RegisterOrderTemplates();

    RegisterOnlineTemplates();
    RegisterRewardTemplates();
    RegisterStoryTemplates();
    RegisterTutorialTemplates();

    RegisterWorldTemplates();

    RegisterShopTemplates();
}

// The keys are the enum names, the same text that a load request passes, so renaming an enumerator
// changes both sides together. The builders are only stored here and run when their scene is
// loaded.
void RegisterScenes() {
    Engine& engine = Engine::Current();
    engine.RegisterScene(EnumName(SceneType::Scene_Init), BuildTitleScene);
    engine.RegisterScene(EnumName(SceneType::Scene_InGame), BuildInGameScene);
    engine.RegisterScene(EnumName(SceneType::Scene_CutScene), BuildCutSceneScene);
}

}  // namespace

void RegisterGameContent() {
    RegisterTemplates();
    RegisterScenes();
}

}  // namespace game
