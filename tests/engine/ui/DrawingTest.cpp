/*
 * Tests what a canvas puts on the screen: the shapes of its graphics, and which graphics are shown
 * in which order. Draw runs the whole way from the canvas tree to clipped vertices, and Shown
 * stops at the snapshot that drawing starts from. Shapes are judged by their area and bounds, so a
 * test does not depend on how they are split into triangles.
 */
#include "engine/ui/CanvasLayers.h"
#include "engine/ui/CanvasRenderer.h"
#include "tests/support/CanvasTest.h"

namespace engine {
namespace {

// Half the determinant of two edges. The absolute value makes the winding irrelevant, so mirrored
// triangles count too.
float Area(Vec2 a, Vec2 b, Vec2 c) {
    return std::abs(Affine{b - a, c - a}.Determinant()) / 2;
}

template <class AnyVertex>
float Area(const std::vector<AnyVertex>& vertices) {
    // Every three vertices are a triangle. Overlapping triangles are counted twice, so geometry
    // drawn double shows as too much area.
    float area = 0;
    for (size_t i = 0; i < vertices.size(); i += 3) {
        area += Area(vertices[i].position, vertices[i + 1].position, vertices[i + 2].position);
    }
    return area;
}

/// The names of the graphics of a drawing snapshot, bottom first.
std::vector<std::string> Shown() {
    const CanvasLayers snapshot = CanvasLayers::ForDrawing();
    std::vector<std::string> names;
    for (const auto& layer : snapshot.Layers()) {
        for (const auto& item : layer.items) names.push_back(item.graphic->GetNode().Name());
    }
    return names;
}

class DrawingTest : public CanvasTest {
protected:
    std::vector<DisplayVertex> Draw() {
        // Starts a new frame, so that the vertices returned come from this drawing alone.
        list_.Begin();
        DrawCanvases(list_);
        return list_.Vertices();
    }

    DrawList list_;
};

TEST_F(DrawingTest, AFilledImageShowsItsShareFromTheRightSide) {
    struct Case {
        FillFrom from;
        float amount;
        Rect bounds;
    };
    Image& image = canvas_.AddChild("Image").SetSize({100, 100}).Add<Image>();
    // The image lies about the origin, from -50 to 50. Turning fills start at the top: an eighth
    // counter-clockwise is the triangle (0, 0), (0, 50), (-50, 50), whose bounds are already the
    // whole upper left quarter. That is why the area is checked as well.
    for (const auto& [from, amount, bounds] : std::vector<Case>{
             {FillFrom::Left, 0.25f, {-50, -50, 25, 100}},
             {FillFrom::Right, 0.25f, {25, -50, 25, 100}},
             {FillFrom::Bottom, 0.25f, {-50, -50, 100, 25}},
             {FillFrom::Top, 0.25f, {-50, 25, 100, 25}},
             {FillFrom::Clockwise, 0.25f, {0, 0, 50, 50}},
             {FillFrom::Clockwise, 0.5f, {0, -50, 50, 100}},
             {FillFrom::CounterClockwise, 0.125f, {-50, 0, 50, 50}},
             {FillFrom::CounterClockwise, 0.875f, {-50, -50, 100, 100}},
         }) {
        SCOPED_TRACE(testing::Message() << static_cast<int>(from) << " at " << amount);
        // One image serves every case, so each SetFill must also replace the mesh of the case
        // before.
        const Mesh& mesh = image.SetFill(from, amount).GetMesh();
        EXPECT_NEAR(Area(mesh.vertices), 10000 * amount, 1);
        EXPECT_LT(glm::distance(mesh.Bounds().Min(), bounds.Min()), 0.01);
        EXPECT_LT(glm::distance(mesh.Bounds().Max(), bounds.Max()), 0.01);
    }
}

TEST_F(DrawingTest, OverlappingCutOutsAreLeftOutOfTheDim) {
    Node& dim = AddBox(canvas_, "Dim", {500, 500}, {400, 400});
    dim.Add<CutOutFilter>();
    dim.AddChild("First").Place({0, 0}, {100, 100}).Add<CutOut>();
    dim.AddChild("Second").Place({50, 0}, {100, 100}).Add<CutOut>();
    // The holes are 100 wide and 50 apart, so together they cover 150 by 100. Taking each away by
    // itself would subtract the shared 50 by 100 twice.
    EXPECT_NEAR(Area(Draw()), 400 * 400 - 150 * 100, 1);
}

TEST_F(DrawingTest, MasksClipGroupsFadeAndMeshesFollowTheirRectangle) {
    Node& window = canvas_.AddChild("Window").SetSize({100, 100});
    window.Add<RectMask>();
    CanvasGroup& group = window.Add<CanvasGroup>(0.5f);
    Node& picture = window.AddChild("Picture").SetSize({400, 20});
    picture.Add<Image>();
    // The picture is 400 wide, but the mask leaves 100 of it.
    EXPECT_NEAR(Area(Draw()), 100 * 20, 1);
    // The group's alpha of 0.5 becomes 128 of 255.
    EXPECT_NEAR(Draw().front().color[3], 128, 1);
    // Nothing asks for a new mesh here; the change of size must be enough.
    picture.SetSize({400, 50});
    EXPECT_NEAR(Area(Draw()), 100 * 50, 1);
    group.SetAlpha(0);
    // A group that has faded out fully adds no vertices at all.
    EXPECT_THAT(Draw(), testing::IsEmpty());
}

TEST_F(DrawingTest, ScrambledDigitsSettleOnTheText) {
    Text& label = canvas_.AddChild("Label").Add<Text>("5");
    TweenScrambledDigits(label, "1,234,567", 0.4);
    RunFrame();
    // From the first frame the label has the length and commas of the final text, although it
    // began as "5"; just the digits are scrambled.
    EXPECT_THAT(label.GetText(),
                testing::AllOf(testing::MatchesRegex("[0-9],[0-9]{3},[0-9]{3}"), testing::Ne("1,234,567")));
    // Longer than the 0.4 seconds of the tween, so it has ended.
    RunFor(0.5);
    EXPECT_EQ(label.GetText(), "1,234,567");
}

// The walk keeps what it needs on the nodes from one snapshot to the next, so each change must reach it.
TEST_F(DrawingTest, EverySnapshotShowsTheTreeAsItIsNow) {
    using Names = std::vector<std::string>;
    struct Case {
        const char* change;
        std::function<void(Node& panel)> apply;
        Names shown;
    };
    // Finds a node by its path below the panel. The path must exist, since the result is used
    // without a check.
    const auto child = [](Node& panel, std::string_view path) -> Node& { return *panel.Find(path); };
    for (const auto& [change, apply, shown] : std::vector<Case>{
             {"switching a child on",
              [&](Node& panel) { child(panel, "Hidden").SetActive(true); },
              {"A", "B", "Hidden", "Inner", "C"}},
             {"switching a child off", [&](Node& panel) { child(panel, "A").SetActive(false); }, {"B", "C"}},
             {"switching off the parent of one",
              [&](Node& panel) { child(panel, "Holder").SetActive(false); },
              {"A", "B"}},
             {"switching off below a hidden parent that was shown before",
              [&](Node& panel) {
                  // Inner is shown once, so the walk has something to remember about it. It is
                  // then switched off while its parent is hidden, and showing the parent again
                  // must not bring it back.
                  child(panel, "Hidden").SetActive(true);
                  EXPECT_THAT(Shown(), testing::Contains("Inner"));
                  child(panel, "Hidden").SetActive(false);
                  child(panel, "Hidden/Inner").SetActive(false);
                  child(panel, "Hidden").SetActive(true);
              },
              {"A", "B", "Hidden", "C"}},
             {"moving a child into a hidden parent",
              [&](Node& panel) { child(panel, "Holder/C").SetParent(child(panel, "Hidden")); },
              {"A", "B"}},
             {"moving a child out of a hidden parent",
              [&](Node& panel) { child(panel, "Hidden/Inner").SetParent(panel); },
              {"A", "B", "C", "Inner"}},
             {"reordering", [&](Node& panel) { child(panel, "B").SetAsFirstSibling(); }, {"B", "A", "C"}},
             {"adding a child", [&](Node& panel) { panel.AddChild("D").Add<Image>(); }, {"A", "B", "C", "D"}},
             {"building a child",
              [&](Node& panel) { Node::Build("D", [](Node& built) { built.Add<Image>(); }, panel); },
              {"A", "B", "C", "D"}},
             {"destroying a child",
              [&](Node& panel) {
                  // Destruction takes effect when the frame ends, so one is run before the
                  // snapshot is compared.
                  child(panel, "A").Destroy();
                  RunFrame();
              },
              {"B", "C"}},
             {"adding an image", [&](Node& panel) { child(panel, "Holder").Add<Image>(); }, {"A", "B", "Holder", "C"}},
             {"destroying an image",
              [&](Node& panel) {
                  // Just the component goes; its node stays in the tree without a graphic and is
                  // no longer listed.
                  child(panel, "B").GetComponent<Image>()->Destroy();
                  RunFrame();
              },
              {"A", "C"}},
         }) {
        SCOPED_TRACE(change);
        // Each case changes the tree, so each gets a panel of its own.
        Node& panel = canvas_.AddChild("Panel");
        panel.AddChild("A").Add<Image>();
        panel.AddChild("B").Add<Image>();
        Node& hidden = panel.AddChild("Hidden");
        hidden.Add<Image>();
        hidden.AddChild("Inner").Add<Image>();
        hidden.SetActive(false);
        // Holder has no graphic, so it is not listed itself, but the walk must still pass through
        // it to reach C.
        panel.AddChild("Holder").AddChild("C").Add<Image>();
        // Besides checking the start, this snapshot fills what the walk keeps on the nodes.
        // Without it the change would meet a tree that had not been walked yet.
        ASSERT_EQ(Shown(), (Names{"A", "B", "C"}));
        apply(panel);
        EXPECT_EQ(Shown(), shown);
        panel.Destroy();
        // Lets the panel really go, or its graphics would be listed in the next case too.
        RunFrame();
    }
}

}  // namespace
}  // namespace engine
