/*
 * Sets up a small scene for HUD tests without entering the full game. SetUp starts the managers,
 * waits until they are created, shares one data stack among them, builds the HUD and the
 * UIManager, and then initialises both. Tests derive from the class and add their own canvases
 * through AddCanvas.
 */
#pragma once

#include "game/boot/AppInstance.h"
#include "game/core/DataStackManager.h"
#include "game/core/SoundManager.h"
#include "game/core/assets/SpriteManager.h"
#include "game/player/InfoManager.h"
#include "game/ui/BackButtonManager.h"
#include "game/ui/CommonUIHelper.h"
#include "game/ui/DataStack_InGame.h"
#include "game/ui/UIManager.h"
#include "game/ui/hud/CommonUIManage.h"
#include "game/ui/kit/Kit.h"
#include "game/ui/templates/UiTemplates.h"
#include "tests/play/PlayTest.h"

namespace game {

/// A new player with all managers running, in a scene that has only the HUD and the UIManager.
class HudSceneTest : public PlayTest {
protected:
    void SetUp() override {
        // Has to be set before Play is first called below, as it replaces what runs at the start.
        options_.start = [] {
            SoundManager::CreateInstance()->Init();
            SpriteManager::CreateInstance()->LoadErrorSprite();
            SpriteManager::Instance()->LoadSpritePaths();
            AppInstance::CreateInstance()->SetLocalization();
            AppInstance::Instance()->Init();
        };
        // The managers are created over several frames, and the steps below use them.
        ASSERT_TRUE(Play().WaitUntil([] { return AppInstance::Instance()->GetCreateManagerDone(); }));

        // The same context goes to the stack and the popups before the scene is built, so that
        // components find it when they wake.
        const auto context = MakeShared<DataStack_InGame>();
        DataStackManager::Instance()->Push(context);
        Popups().SetDataStack(context);
        InfoManager::Instance()->SetDataStack();
        scene_ = Node::Build("Scene", [](Node& root) {
            AddHud(root);
            AddUIManager(root);
        });
        // Lets the new components wake before they are initialised.
        Play().RunFrames(2);
        context->CommonUIManage->Init();
        UIManager::Instance()->Init();
    }

    static CommonUIHelper& Popups() { return *CommonUIHelper::Instance(); }
    static UserData& User() { return *InfoManager::Instance()->UserData; }
    static int PopupCount() { return BackButtonManager::Instance()->PopupCount(); }

    /// Of the last shown node at this path.
    std::string TextAt(std::string_view path) { return Play().Find(path)->GetComponent<Text>()->GetText(); }
    /// A canvas above the HUD, filled before its components wake.
    Node& AddCanvas(const std::function<void(Node&)>& build) {
        // The canvas becomes a child of scene_, so SetUp must have run.
        return Node::Build(
            "Canvas",
            [&](Node& root) {
                AddScreenCanvas(root, kit::Order::Popup);
                build(root);
            },
            scene_);
    }

    Ref<Node> scene_;
};

}  // namespace game
