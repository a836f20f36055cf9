#include "game/app/boot/GameContent.h"

#include "game/app/boot/AppInstance.h"
#include "game/app/boot/templates/InGameScene.h"
#include "game/app/core/SoundManager.h"
#include "game/app/core/assets/SpriteManager.h"
#include "game/app/core/scene/SceneType.h"
#include "game/ui/templates/UiTemplates.h"

namespace game {
namespace {

// TODO(online): delete this, and the includes that only it needs, when the title scene is registered
class DirectStart : public Component {
    void Start() override { Run().Forget(); }
    Task<> Run() {
        SoundManager::CreateInstance()->Init();
        const Ref<AppInstance> app = AppInstance::CreateInstance();
        app->SetLocalization();
        app->Init();
        co_await SpriteManager::CreateInstance()->LoadErrorSprite();
        co_await SpriteManager::Instance()->LoadSpritePaths();
        co_await WaitUntil([app] { return app->GetCreateManagerDone(); });
        app->m_pSceneManager->ChangeScene(SceneType::Scene_InGame);
    }
};

void RegisterTemplates() {
    RegisterUiTemplates();

    // TODO(board): RegisterBoardTemplates();

    // TODO(board_panels): RegisterBoardPanelTemplates();

    // TODO(orders): RegisterOrderTemplates();

    // TODO(online): RegisterOnlineTemplates();

    // TODO(world): RegisterWorldTemplates();

    // TODO(shop): RegisterShopTemplates();
}

void RegisterScenes() {
    Engine& engine = Engine::Current();
    engine.RegisterScene(EnumName(SceneType::Scene_Init), [](Node& root) { root.Add<DirectStart>(); });
    engine.RegisterScene(EnumName(SceneType::Scene_InGame), BuildInGameScene);
    // TODO(world): BuildCutSceneScene in place of the empty builder
    engine.RegisterScene(EnumName(SceneType::Scene_CutScene), [](Node&) {});
}

}  // namespace

void RegisterGameContent() {
    RegisterTemplates();
    RegisterScenes();
}

}  // namespace game
