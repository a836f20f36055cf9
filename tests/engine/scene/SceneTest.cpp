/*
 * Tests the life of nodes, components and scenes by recording the hooks as they are called. A
 * change to the tree may call Awake, OnEnable and OnDisable at once, while Start and Update wait
 * for a frame; scene loads and destruction take effect within RunFrame. The order of frames and
 * changes in each test is therefore part of what it checks. The last test covers rectangles,
 * anchors and changes of parent.
 */
#include "tests/support/EngineTest.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using Calls = std::vector<std::string>;

// Writes each hook down as "node.hook" in a list shared by the probes of a test, so the order
// between nodes shows too. onUpdate lets a test act from inside a frame.
class Probe : public Component {
public:
    explicit Probe(Calls& calls) : calls_(calls) {}
    Action onUpdate;

private:
    void Note(const std::string& hook) { calls_.push_back(GetNode().Name() + "." + hook); }
    void Awake() override { Note("Awake"); }
    void OnEnable() override { Note("OnEnable"); }
    void Start() override { Note("Start"); }
    void Update() override {
        Note("Update");
        if (onUpdate) onUpdate();
    }
    void OnDisable() override { Note("OnDisable"); }
    void OnDestroy() override { Note("OnDestroy"); }
    void OnApplicationQuit() override { Note("Quit"); }

    Calls& calls_;
};

class SceneTest : public EngineTest {
protected:
    // Returns the calls since the last Take and clears them.
    Calls Take() { return std::exchange(calls_, {}); }
    Calls calls_;
};

TEST_F(SceneTest, ASceneWakesRootFirstAndStartsAfterwards) {
    engine_.RegisterScene("s", [&](Node& root) {
        root.AddChild("a").Add<Probe>(calls_);
        root.AddChild("hidden").SetActive(false).Add<Probe>(calls_);
        // Added last, yet the root's hooks come first: waking follows the tree and not the order
        // of creation.
        root.Add<Probe>(calls_);
    });
    engine_.LoadScene("s");
    // LoadScene just queues the scene; the next frame builds and wakes it, and Start waits for the
    // frame after that.
    EXPECT_THAT(Take(), IsEmpty());
    RunFrame();
    EXPECT_THAT(Take(), ElementsAre("s.Awake", "s.OnEnable", "a.Awake", "a.OnEnable"));
    RunFrame();
    EXPECT_THAT(Take(), ElementsAre("s.Start", "a.Start", "s.Update", "a.Update"));
}

TEST_F(SceneTest, HooksFollowActivityInTheHierarchy) {
    Node& shelf = Node::Create("shelf").SetActive(false);
    Node& item = shelf.AddChild("i");
    item.Add<Probe>(calls_);
    EXPECT_TRUE(item.ActiveSelf());
    EXPECT_THAT(Take(), IsEmpty());

    // Without its hidden parent the item is active and wakes at once. It is back under the shelf
    // before a frame has run, so it gets no Start.
    item.SetParent(nullptr);
    item.SetParent(shelf);
    RunFrame();
    EXPECT_THAT(Take(), ElementsAre("i.Awake", "i.OnEnable", "i.OnDisable"));

    shelf.SetActive(true);
    RunFrame();
    // Switching off and on again repeats OnEnable but not Start, which comes once.
    shelf.SetActive(false).SetActive(true);
    RunFrame();
    EXPECT_THAT(Take(), ElementsAre("i.OnEnable", "i.Start", "i.Update", "i.OnDisable", "i.OnEnable", "i.Update"));
}

TEST_F(SceneTest, DestructionInsideAHookWaitsForTheEndOfTheFrame) {
    const Ref<Node> parent = Node::Create("a");
    const Ref<Probe> child = parent->AddChild("b").Add<Probe>(calls_);
    bool aliveAfterDestroy = false;
    child->onUpdate = [&] {
        // The child is doomed twice, through its parent and by itself, but OnDestroy must come
        // once. Both stay usable until the frame ends; afterwards a Ref tests false and using it
        // throws.
        parent->Destroy();
        child->GetNode().Destroy();
        aliveAfterDestroy = static_cast<bool>(child);
    };
    Take();
    RunFrame();

    EXPECT_TRUE(aliveAfterDestroy);
    EXPECT_THAT(Take(), ElementsAre("b.Start", "b.Update", "b.OnDisable", "b.OnDestroy"));
    EXPECT_FALSE(child);
    EXPECT_THROW(parent->Name(), NullReferenceError);
}

TEST_F(SceneTest, AnErrorInAHookIsLoggedAndTheFrameGoesOn) {
    Node::Create("a").Add<Probe>(calls_).onUpdate = [] { throw std::runtime_error("spilt milk"); };
    Node::Create("b").Add<Probe>(calls_);
    RunFrame();
    EXPECT_THAT(Log::TakeErrors(), ElementsAre(HasSubstr("spilt milk")));
    // The second node still gets its Update after the first one threw.
    EXPECT_EQ(Take().back(), "b.Update");
}

TEST_F(SceneTest, LoadsComeInOrderAndSparePersistentNodes) {
    Ref<Node> keeper;
    // The keeper is marked while its scene is built, so it is spared when "game" replaces "title"
    // in the same frame. "story" is additive and leaves "game" in place.
    engine_.RegisterScene("title", [&](Node& root) { (keeper = root.AddChild("keeper"))->DontDestroyOnLoad(); });
    engine_.RegisterScene("game", [](Node&) {});
    engine_.RegisterScene("story", [](Node&) {});
    engine_.LoadScene("title");
    engine_.LoadScene("game");
    engine_.LoadScene("story", LoadMode::Additive);
    RunFrame();

    EXPECT_FALSE(engine_.FindNode("title"));
    EXPECT_TRUE(engine_.FindNode("game") && engine_.FindNode("story"));
    EXPECT_EQ(engine_.FindNode("keeper"), keeper);
    EXPECT_TRUE(keeper);
}

TEST_F(SceneTest, QuittingFinishesTheFrameAndRunsNoOther) {
    Node::Create("a").Add<Probe>(calls_).onUpdate = [&] { engine_.Quit(); };
    Take();
    // A second has room for many frames, but just the one that asked to quit is run, and the Quit
    // hook follows its Update.
    RunFor(1);
    EXPECT_THAT(Take(), ElementsAre("a.Start", "a.Update", "a.Quit"));
}

TEST_F(SceneTest, RectanglesFollowAnchorsAndReparentingKeepsTheWorld) {
    Node& screen = Node::Create("screen").SetPivot({0, 0}).SetSize({1000, 2000});
    Node& bar = screen.AddChild("bar").Stretch(10, 0, 10, 1900);
    Node& icon = bar.AddChild("icon").Place(Anchor::Right, {-50, 0}, {80, 80});
    // The bar covers x 10 to 990 and y 1900 to 2000, so the middle of its right edge is (990,
    // 1950). The icon's centre lies 50 to the left, at (940, 1950), and half of 80 less gives
    // (900, 1910).
    EXPECT_EQ(icon.WorldRect(), (Rect{900, 1910, 80, 80}));
    screen.SetSize({500, 2000});
    EXPECT_EQ(icon.WorldRect(), (Rect{400, 1910, 80, 80}));

    Node& mirror = screen.AddChild("mirror").SetLocalScale({-2, 2, 0});
    icon.SetParent(mirror);
    EXPECT_EQ(icon.WorldRect(), (Rect{400, 1910, 80, 80}));
    icon.SetParent(bar, Keep::Local);
    // Keeping the world rectangle under a scale of (-2, 2) left the icon with 1 / -2 and 1 / 2.
    // The parent's z scale of 0 cannot be divided by, so z stays 1; Keep::Local then carries these
    // values over unchanged.
    EXPECT_EQ(icon.LocalScale(), Vec3(-0.5f, 0.5f, 1));
}

}  // namespace
}  // namespace engine
