/*
 * Builds the node tree of the in-game scene in one synchronous pass. AddContents creates the
 * Scene_InGame component first, and the builders' results are then stored in its fields, through
 * which the scene later reaches the board, the inventory and home buttons and the loading canvas.
 * An exception from a builder ends the pass and is reported to AppInstance as a failed start.
 */
#include "game/boot/templates/InGameScene.h"

#include "game/board/templates/BoardTemplates.h"
#include "game/board_panels/templates/BoardPanelTemplates.h"
#include "game/boot/AppInstance.h"
#include "game/boot/Scene_InGame.h"
#include "game/boot/templates/StartupScreens.h"
#include "game/core/pools/ObjectPool.h"
#include "game/orders/templates/OrderTemplates.h"
#include "game/orders/tutorial/templates/TutorialTemplates.h"
#include "game/shop/templates/RewardTemplates.h"
#include "game/shop/templates/ShopTemplates.h"
#include "game/ui/DataStack_InGame.h"
#include "game/ui/UIManager.h"
#include "game/ui/kit/Kit.h"
#include "game/ui/templates/UiTemplates.h"
#include "game/world/story/templates/StoryTemplates.h"
#include "game/world/templates/WorldTemplates.h"

namespace game {
namespace {

void AddObjectPool(Node& root) {
    using Pellwick::Utils::ObjectPool;
    // The pool is handed over when it starts, not while the tree is built, so a current
    // DataStack_InGame must exist by then.
    root.AddChild("ObjectPool").Add<ObjectPool>().started.Add([](ObjectPool& pool) {
        DataStack_InGame::Current()->ObjectPool = pool;
    });
}

void AddBoardView(Scene_InGame& scene) {
    Node& canvas = kit::Layer(scene.GetNode(), "Canvas_Board", kit::Order::Board);
    scene.m_pObject_CanvasBoard = canvas;
    scene.m_pPannelManageObject = BuildBoard(canvas);

    BuildOrderStrip(canvas);

    const BoardPanels panels = BuildBoardPanels(canvas);
    scene.m_pObject_Inventory = panels.inventoryButton;
    scene.m_pObject_Home = panels.homeButton;

    // Added after the strip and the panels, with its own order.
    scene.m_pTopLayer_ForQuest = kit::Layer(canvas, "TopLayer_ForQuest", kit::Order::BoardTop);
}

/// Each folder puts its popups below the manager's popup canvas and assigns the manager's fields.
void AddScenePopups(UIManager& manager) {
    AddLevelPass(manager);

    AddCookerTutorialPopup(manager);

    AddWorldPopups(manager);

    AddShopPopups(manager);
}

void AddContents(Node& root) {
    auto& scene = root.Add<Scene_InGame>();
    AddObjectPool(root);
    AddCafeGuests(root);

    BuildWorld(root.AddChild("World"));

    AddBoardView(scene);
    AddHud(root);
    // The UIManager has to exist before the popups, since each folder writes into its fields.
    AddScenePopups(AddUIManager(root));
    scene.m_pObject_CanvasLoading = AddLoadingScreen(root);
}

}  // namespace

void BuildInGameScene(Node& root) {
    try {
        AddContents(root);
    } catch (const std::exception& error) {
        // Nodes built before the error stay below the root, so switching it off hides the
        // unfinished scene.
        root.SetActive(false);
        AppInstance::Instance()->FailStartup("layout", error);
    }
}

}  // namespace game
