/*
 * Covers the base classes that the game's managers and scenes are built on: the two kinds of
 * singleton, scene start-up, the context stack and the event bus. Small derived types expose the
 * behaviour of the singletons and of the scene through instances and counters. Singletons are tied
 * to the engine's lifetime, so the first test runs its own engine in an inner scope, and the
 * others use the fixture's.
 */
#include "game/core/DataStackManager.h"
#include "game/core/EventDelegateManager.h"
#include "game/core/MonoSingleton.h"
#include "game/core/SingletonMono.h"
#include "game/core/scene/CScene.h"
#include "game/core/scene/CSceneManager.h"
#include "tests/support/EngineTest.h"

namespace game {
namespace {

struct Created : SingletonMono<Created> {};
struct Placed : MonoSingleton<Placed> {};

struct CountingScene : CScene {
    void Initialize() override { ++initialized; }
    void Destroy() override {}
    void Inner_Update() override { ++updates; }
    void Inner_FixedUpdate() override {}

    int initialized = 0, updates = 0;
};

TEST(SingletonTest, NoInstanceOutlivesTheEngine) {
    {
        const Engine engine;
        EXPECT_EQ(DataStackManager::CreateInstance(), DataStackManager::CreateInstance());
        EXPECT_EQ(Created::CreateInstance(), Created::CreateInstance());
        // Nothing has placed one, so Instance() makes it. After the engine has gone the test asks
        // Existing() instead, which only looks.
        EXPECT_TRUE(Placed::Instance());
    }
    EXPECT_FALSE(DataStackManager::Instance());
    EXPECT_FALSE(Created::Instance());
    EXPECT_FALSE(Placed::Existing());
}

using FrameworkTest = EngineTest;

TEST_F(FrameworkTest, TheFirstInstanceSurvivesASceneChangeAndCopiesGo) {
    // Both references are kept across the scene change, to tell the first instances from the
    // copies that the new scene brings.
    const Ref<Created> created = Created::CreateInstance();
    const Ref<Placed> placed = Node::Create("First").Add<Placed>();
    engine_.RegisterScene("Scene_InGame", [](Node& root) {
        root.AddChild("CreatedCopy").Add<Created>();
        root.AddChild("PlacedCopy").Add<Placed>();
    });
    CSceneManager().ChangeScene(SceneType::Scene_InGame);
    RunFor(0.1);

    ASSERT_TRUE(created && placed);
    EXPECT_EQ(Created::Instance(), created);
    EXPECT_EQ(Placed::Instance(), placed);
    // The two kinds drop a copy differently: Created loses only the component and its node stays,
    // while Placed takes the whole node with it.
    EXPECT_FALSE(engine_.FindNode("CreatedCopy")->GetComponent<Created>());
    EXPECT_FALSE(engine_.FindNode("PlacedCopy"));
}

TEST_F(FrameworkTest, ASceneInitializesOnceAndUpdatesFromThatFrameOn) {
    const auto& scene = Node::Create("Scene").Add<CountingScene>();
    // The first frame of 0.06 seconds does nothing. The second initializes the scene and also
    // updates it, and the third updates it again: one initialization, two updates.
    RunFrame(0.06);
    EXPECT_EQ(scene.initialized + scene.updates, 0);
    RunFrame(0.06);
    RunFrame(0.06);
    EXPECT_EQ(scene.initialized, 1);
    EXPECT_EQ(scene.updates, 2);
}

TEST_F(FrameworkTest, AContextReplacesTheOneOfItsType) {
    const auto stack = DataStackManager::CreateInstance();
    stack->Push(MakeShared<int>(1));
    stack->Push(MakeShared<int>(2));
    EXPECT_FALSE(stack->Find<float>());
    EXPECT_EQ(*stack->Pop<int>(), 2);
    // Popping the 2 leaves no int behind, so the second push replaced the 1 instead of lying on
    // top of it.
    EXPECT_FALSE(stack->Find<int>());
}

TEST_F(FrameworkTest, OneUnsubscribeUndoesOneSubscribe) {
    const auto bus = EventDelegateManager::CreateInstance();
    const Object receiver, stranger;
    std::string calls;
    bus->OnLevelUp.Add(&receiver, [&] { calls += 'a'; });
    bus->OnLevelUp.Add(&receiver, [&] { calls += 'b'; });
    // An object that never subscribed removes nothing, so the first level-up still appends "ab".
    bus->OnLevelUp.Remove(&stranger);
    bus->LevelUp();
    // Only the receiver's latest handler goes. The second level-up therefore adds just "a", which
    // makes "aba".
    bus->OnLevelUp.Remove(&receiver);
    bus->LevelUp();
    EXPECT_EQ(calls, "aba");
}

}  // namespace
}  // namespace game
