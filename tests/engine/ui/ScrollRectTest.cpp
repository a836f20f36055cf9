/*
 * Drives a scroll view by drags and wheel steps and checks how far its content has moved. The
 * fixture fills the list and runs a frame, so each test starts at the top with the content already
 * measured. Twenty rows make 2000 in a view of 600, hence a scroll range of 0 to 1400, on which
 * most expected values rest.
 */
#include "tests/support/CanvasTest.h"

namespace engine {
namespace {

constexpr Vec2 kMiddle{540, 960};

/// A view 600 high on twenty buttons, each 100 high.
class ScrollRectTest : public CanvasTest {
protected:
    ScrollRectTest() {
        list_.content->Add<VerticalLayoutGroup>();
        for (int i = 0; i < 20; ++i) {
            AddBox(*list_.content, "Row", {}, {600, 100}).Add<Button>().onClick.Add([this] { ++clicks_; });
        }
        RunFrame();
    }
    // Zero at the top, growing as the content moves up.
    float Scrolled() const { return list_.content->AnchoredPosition().y; }

    ScrollRect& list_ = AddScrollView(canvas_.AddChild("List").SetSize({600, 600}));
    int clicks_ = 0;
};

TEST_F(ScrollRectTest, ADragFollowsTheHandCancelsThePressAndGlidesToRest) {
    Press(kMiddle + Vec2(0, 50));
    // The view's top edge is 300 above the middle, so the press is 250 below it, in the row from
    // 200 to 300.
    const Button& pressed = *list_.content->Child(2).GetComponent<Button>();
    EXPECT_TRUE(pressed.IsPressed());
    MoveTo(kMiddle + Vec2(0, 250), 10);
    EXPECT_FALSE(pressed.IsPressed());
    EXPECT_NEAR(Scrolled(), 200, 0.01);
    Release();
    RunFor(4);
    // The hand moved it 200; the rest is glide.
    EXPECT_GT(Scrolled(), 400);
    EXPECT_EQ(list_.Velocity(), Vec2(0));
    EXPECT_EQ(clicks_, 0);
}

TEST_F(ScrollRectTest, AHandThatRestsBeforeLettingGoLeavesTheListWhereItIs) {
    Press(kMiddle);
    MoveTo(kMiddle + Vec2(0, 200), 10);
    // Resting uses up the speed of the drag, so the release starts no glide.
    RunFor(0.4);
    Release();
    RunFor(1);
    EXPECT_NEAR(Scrolled(), 200, 1);
}

TEST_F(ScrollRectTest, ItResistsPastTheEndsAndSpringsBack) {
    Press(kMiddle);
    MoveTo(kMiddle - Vec2(0, 300), 10);
    // Past the end the content follows only part of the hand's 300.
    EXPECT_THAT(Scrolled(), testing::AllOf(testing::Lt(-50), testing::Gt(-200)));
    Release();
    RunFor(1);
    EXPECT_EQ(Scrolled(), 0);

    Drag(kMiddle, kMiddle + Vec2(0, 800), 4);
    RunFor(2);
    EXPECT_EQ(Scrolled(), 1400);
    // Ten rows remain, 1000 high, so the range shrinks to 400 and the list pulls itself back.
    for (int i = 0; i < 10; ++i) list_.content->Child(i).SetActive(false);
    RunFor(1);
    EXPECT_EQ(Scrolled(), 400);
}

TEST_F(ScrollRectTest, NormalisedPositionsHoldWhileThePopupIsScaledToNothing) {
    list_.GetNode().SetLocalScale(0);
    EXPECT_EQ(list_.VerticalNormalizedPosition(), 1);
    list_.SetVerticalNormalizedPosition(0);
    EXPECT_EQ(Scrolled(), 1400);
    list_.SetNormalizedPosition(list_.NormalizedPositionOf(list_.content->Child(10)));
    // Row 10 has its centre at 1050, which sits mid-view at 1050 - 300.
    EXPECT_NEAR(Scrolled(), 750, 0.01);
}

TEST_F(ScrollRectTest, TheWheelScrollsWithinTheEndsAndOnlyMovementIsReported) {
    std::vector<float> reported;
    list_.onValueChanged.Add([&](Vec2 position) { reported.push_back(position.y); });
    MoveTo(kMiddle);
    Input::FeedWheel(3);
    RunFor(1);
    // The list is already at the top, so nothing moves.
    EXPECT_THAT(reported, testing::IsEmpty());
    Input::FeedWheel(-2);
    RunFor(1);
    // 160 for each wheel step.
    EXPECT_NEAR(Scrolled(), 320, 0.01);
    EXPECT_NEAR(reported.back(), 1 - 320 / 1400.0, 0.001);
}

TEST_F(ScrollRectTest, AnInnerRowTakesOnlyTheDragsThatRunItsWay) {
    Node& holder = list_.content->AddChild("Inner").SetSize({600, 600});
    holder.SetAsFirstSibling();
    ScrollRect& row = AddScrollView(holder, ScrollDirection::Horizontal);
    row.content->Add<LayoutElement>().SetPreferredWidth(2000);
    // Without glide the positions equal the hand's movement.
    row.inertia = list_.inertia = false;

    // Mostly sideways, so the row takes the drag and the list ignores the 60. The next one runs
    // mostly upwards and goes to the list.
    Drag(kMiddle, kMiddle + Vec2(-200, 60));
    Drag(kMiddle, kMiddle + Vec2(-30, 100));
    EXPECT_NEAR(row.content->AnchoredPosition().x, -200, 0.01);
    EXPECT_NEAR(Scrolled(), 100, 0.01);
    Input::FeedWheel(-1);
    RunFor(1);
    // The wheel over the row scrolls the list: 100 + 160.
    EXPECT_NEAR(Scrolled(), 260, 0.01);
}

}  // namespace
}  // namespace engine
