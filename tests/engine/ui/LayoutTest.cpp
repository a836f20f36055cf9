/*
 * Builds small node trees, gives them layout groups, fitters and size limits, and compares the
 * resulting rectangles with sums worked out by hand. Layout settles during a frame, so RunFrame,
 * or Layout::ForceRebuild within a frame, has to come between a change and the reading of its
 * result.
 */
#include "tests/support/CanvasTest.h"

namespace engine {
namespace {

/// Measured from the parent's upper left corner, y down.
Rect PlaceOf(const Node& node) {
    const Rect own = node.WorldRect(), parent = node.Parent()->WorldRect();
    // World y grows upwards, so the distance down is taken between the two top edges.
    return {own.x - parent.x, parent.Max().y - own.Max().y, own.width, own.height};
}

using LayoutTest = CanvasTest;

TEST_F(LayoutTest, AFittedColumnFollowsItsChildrenEvenWhileHidden) {
    Node& column = canvas_.AddChild("Column").SetSize({300, 0}).SetActive(false);
    column.Add<VerticalLayoutGroup>(10, Anchor::Top, Padding::All(20));
    column.Add<ContentSizeFitter>(Fit::Height);
    // Without this the background would be stacked as one more child.
    column.AddChild("Background").Stretch().Add<LayoutElement>().SetIgnoreLayout();
    Node &first = column.AddChild("First").SetSize({100, 50}), &second = column.AddChild("Second").SetSize({200, 70});
    RunFrame();
    // 20 + 50 + 10 + 70 + 20. Second is centred at (300 - 200) / 2 and starts at 20 + 50 + 10.
    EXPECT_EQ(column.Size().y, 170);
    EXPECT_EQ(PlaceOf(second), (Rect{50, 80, 200, 70}));

    first.SetSize({100, 80});
    RunFrame();
    EXPECT_EQ(PlaceOf(second).y, 110);
    first.SetActive(false);
    Layout::ForceRebuild(column);
    // A hidden child gives up its gap along with its height, which leaves the top padding.
    EXPECT_EQ(PlaceOf(second).y, 20);
    second.Destroy();
    RunFrame();
    EXPECT_EQ(column.Size().y, 40);
}

TEST_F(LayoutTest, ARowSharesSpareRoomAndShrinksWhenShort) {
    Node& row = canvas_.AddChild("Row").SetSize({500, 100});
    row.Add<HorizontalLayoutGroup>().SetControlChildSize(true, true).SetForceExpand(false, true);
    Node &fixed = row.AddChild("Fixed"), &flexible = row.AddChild("Flexible");
    fixed.Add<LayoutElement>().SetMinWidth(100);
    flexible.Add<LayoutElement>().SetPreferredWidth(200).SetFlexibleWidth(1);
    RunFrame();
    // The widths of 100 and 200 leave 200 spare, and the flexible child takes it all.
    EXPECT_EQ(PlaceOf(flexible), (Rect{100, 0, 400, 100}));
    row.SetSize({200, 100});
    RunFrame();
    // Fixed is already at its minimum, so the missing 100 comes off the preferred width.
    EXPECT_EQ(PlaceOf(flexible), (Rect{100, 0, 100, 100}));
}

TEST_F(LayoutTest, AGridWrapsAndGrowsTheColumnThatHoldsIt) {
    Node& column = canvas_.AddChild("Column").SetSize({320, 0});
    column.Add<VerticalLayoutGroup>();
    column.Add<ContentSizeFitter>(Fit::Height);
    Node& grid = column.AddChild("Grid").SetSize({320, 0});
    GridLayoutGroup& group = grid.Add<GridLayoutGroup>(Vec2{100, 50}, Vec2{10, 10});
    grid.Add<ContentSizeFitter>(Fit::Height);
    for (int i = 0; i < 4; ++i) grid.AddChild("Cell");
    RunFrame();
    // Three cells and two gaps fill the 320 exactly, so the fourth wraps. Two rows need 50 + 10 +
    // 50.
    EXPECT_EQ(PlaceOf(grid.Child(2)), (Rect{220, 0, 100, 50}));
    EXPECT_EQ(PlaceOf(grid.Child(3)), (Rect{0, 60, 100, 50}));
    EXPECT_EQ(column.Size().y, 110);

    group.SetAlignShortRow();
    RunFrame();
    // A lone cell in the last row is centred: (320 - 100) / 2.
    EXPECT_EQ(PlaceOf(grid.Child(3)).x, 110);
}

TEST_F(LayoutTest, ABubbleGrowsWithItsTextAndWrapsAtTheWidthLimit) {
    Node& bubble = canvas_.AddChild("Bubble");
    bubble.Add<VerticalLayoutGroup>(0, Anchor::Top, Padding::All(10)).SetControlChildSize(true, true);
    bubble.Add<ContentSizeFitter>();
    Text& text = bubble.AddChild("Text").Add<Text>("Tea time");
    text.GetNode().Add<LayoutElement>().SetMaxWidth(300);
    RunFrame();
    const Vec2 oneLine = bubble.Size();
    EXPECT_EQ(text.GetLayout().LineCount(), 1);
    EXPECT_LT(oneLine.x, 320);

    text.SetText("Tea with milk and honey for the cat at the window");
    RunFrame();
    // The limit of 300 plus 10 of padding on either side.
    EXPECT_EQ(bubble.Size().x, 320);
    EXPECT_GT(bubble.Size().y, oneLine.y + 30);
}

TEST_F(LayoutTest, AnUnchangedLayoutIsLeftAlone) {
    Node& row = canvas_.AddChild("Row").SetSize({500, 100});
    row.Add<HorizontalLayoutGroup>();
    Node& card = row.AddChild("Card").SetSize({100, 100});
    RunFrame();
    // A rebuild would put the card back in line, so keeping this position proves that none ran.
    card.SetAnchoredPosition({1, 2});
    RunFor(0.1);
    EXPECT_EQ(card.AnchoredPosition(), Vec2(1, 2));
}

}  // namespace
}  // namespace engine
