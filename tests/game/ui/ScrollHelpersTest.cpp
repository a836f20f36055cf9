/*
 * Checks helpers around scroll views: a snapping carousel, drags handed from an inner view to an
 * outer one, a view that fits its content, the safe area and texts that share a size. Carousel
 * tests swipe or press buttons, give the snapping two seconds to settle, and compare the page
 * reported to a listener with the card actually in the middle. Page numbers count visible cards,
 * so they differ from child indices once a card is hidden.
 */
#include "engine/render/Screen.h"
#include "game/ui/SetSafeAreaUI.h"
#include "game/ui/TextAutoSizeController.h"
#include "game/ui/scroll/ScrollRectSnap_H.h"
#include "game/ui/scroll/ScrollViewEventPass.h"
#include "game/ui/scroll/ScrollViewSizeFitter.h"
#include "tests/support/CanvasTest.h"

namespace game {
namespace {

constexpr Vec2 kMiddle{540, 960};

struct Dots : Component, IPageListener {
    void RefreshPage(int currentPackage) override { page = currentPackage; }
    // Stays -1 until the carousel reports a page.
    int page = -1;
};

class CarouselTest : public CanvasTest {
protected:
    CarouselTest() {
        for (int i = 0; i < 3; ++i) AddBox(pages_, "Page", {}, {1000, 500});
        // The event target and button have to be set, and the cards added, before Init runs.
        snap_.m_pScrollEventPass = canvas_;
        snap_.NextButton = AddBox(canvas_, "Next", {1000, 100}, {100, 100}).Add<Button>().GetNode();
        snap_.Init();
    }
    void Swipe(float distance, int frames) {
        Drag(kMiddle, kMiddle + Vec2(distance, 0), frames);
        RunFor(2);
    }
    // Takes the page and the child separately, because hidden cards shift the one against the
    // other.
    void ExpectPage(int page, int child) {
        EXPECT_EQ(dots_.page, page);
        EXPECT_NEAR(pages_.Child(child).Position().x, kMiddle.x, 2);
        EXPECT_NEAR(pages_.Child(child).Position().y, kMiddle.y, 0.1);
    }

    Dots& dots_ = canvas_.Add<Dots>();
    ScrollRectSnap_H& snap_ = AddCarousel(canvas_.AddChild("Carousel"));
    Node& pages_ = *snap_.GetComponent<ScrollRect>()->content;
};

TEST_F(CarouselTest, AQuickSwipeTurnsOnePageAndASlowOneEndsOnTheNearest) {
    ExpectPage(0, 0);
    Swipe(-150, 20);
    ExpectPage(1, 1);
    // The same distance as before in twice the frames is too slow to count as a swipe, so the view
    // falls back to the nearest page. The 700 below is slow too, but carries the next card closer
    // to the middle.
    Swipe(-150, 40);
    ExpectPage(1, 1);
    Swipe(-700, 60);
    ExpectPage(2, 2);
    Swipe(200, 10);
    ExpectPage(1, 1);
}

TEST_F(CarouselTest, TheButtonsWrapAndSwipesDoNot) {
    // Stepping back from page 0 wraps to the last page, 2. The swipe after it pushes past the end
    // and must stay there, while the button goes round to 0.
    snap_.PreviousScreen();
    RunFor(2);
    Swipe(-300, 10);
    ExpectPage(2, 2);
    Tap({1000, 100});
    RunFor(2);
    ExpectPage(0, 0);
}

TEST_F(CarouselTest, HiddenCardsAreNoPagesDownToNone) {
    Swipe(-150, 10);
    pages_.Child(0).SetActive(false);
    snap_.Init();
    // With the first card hidden, page 0 is child 1, and the carousel starts from it although page
    // 1 was showing before.
    ExpectPage(0, 1);
    snap_.PreviousScreen();
    RunFor(2);
    ExpectPage(1, 2);

    pages_.Child(2).SetActive(false);
    snap_.Init();
    // A single card leaves nothing to turn, and the current screen is -1. The listener still has
    // page 0, and a swipe must bring the card back to the middle.
    EXPECT_EQ(snap_.CurrentScreen(), -1);
    Swipe(-300, 10);
    ExpectPage(0, 1);
    pages_.Child(1).SetActive(false);
    snap_.Init();
    EXPECT_NO_THROW(snap_.NextScreen());
}

using ScrollHelpersTest = CanvasTest;

TEST_F(ScrollHelpersTest, AVerticalDragInANestedViewMovesTheOuterOneUntilItEnds) {
    ScrollRect& outer = AddScrollView(canvas_.AddChild("Outer").SetSize({600, 600}));
    outer.content->Add<LayoutElement>().SetPreferredHeight(2000);
    // Without inertia the content stops where the drag ends, so its position equals the distance
    // dragged.
    outer.inertia = false;
    Node& inner = outer.content->AddChild("Inner").Stretch();
    AddScrollView(inner, ScrollDirection::Horizontal);
    inner.Add<ScrollViewEventPass>().SetScrollRect(outer);

    // Mostly vertical, so the inner view hands it on. The outer view must also hear of its end, or
    // it would go on counting as dragged.
    Drag(kMiddle, kMiddle + Vec2(20, 100));
    EXPECT_FALSE(outer.IsDragging());
    Drag(kMiddle, kMiddle + Vec2(200, 100));
    // The second drag is mostly horizontal and belongs to the inner view, so its 100 units upwards
    // are not added.
    EXPECT_NEAR(outer.content->AnchoredPosition().y, 100, 0.01);
}

TEST_F(ScrollHelpersTest, AFittedViewFollowsItsContentWithinLimits) {
    ScrollRect& scroll = AddScrollView(canvas_.AddChild("List").SetSize({600, 0}));
    ScrollViewSizeFitter& fitter = scroll.GetNode().Add<ScrollViewSizeFitter>();
    fitter.m_fMinHeight = 200;
    fitter.m_fMaxHeight = 500;
    // 100 is raised to the minimum, and 501 is cut to 500 and needs scrolling, while exactly 500
    // does not. The last row shows that scrolling is switched off again when the content shrinks.
    for (const auto& [content, height, scrolls] : std::vector<std::tuple<float, float, bool>>{
             {100, 200, false}, {500, 500, false}, {501, 500, true}, {350, 350, false}}) {
        scroll.content->GetOrAdd<LayoutElement>().SetPreferredHeight(content);
        fitter.Init();
        EXPECT_EQ(scroll.GetNode().Size(), Vec2(600, height));
        EXPECT_EQ(scroll.viewport->Size(), Vec2(600, height));
        EXPECT_EQ(scroll.vertical, scrolls);
    }
}

TEST_F(ScrollHelpersTest, TheSafeAreaBecomesTheRectangle) {
    // Set before the component is added, since the component takes its size from the screen.
    Screen::SetSafeArea({0, 120, 1080, 1680});
    EXPECT_EQ(canvas_.AddChild("Safe").Stretch().Add<SetSafeAreaUI>().GetSafeAreaSize(), Vec2(1080, 1680));
}

TEST_F(ScrollHelpersTest, TextsShareTheSizeAtWhichTheWidestFits) {
    Text& narrow = canvas_.AddChild("Narrow").SetSize({200, 60}).Add<Text>("Tea", 40).SetWrap(false);
    Text& wide = canvas_.AddChild("Wide").SetSize({200, 60}).Add<Text>("Strawberry cake", 40).SetWrap(false);
    TextAutoSizeController& controller = canvas_.Add<TextAutoSizeController>();
    controller.AddTextObject({narrow, wide});
    controller.SetTextSize();
    EXPECT_LE(wide.GetLayout().Size().x, 200);
    EXPECT_EQ(narrow.FontSize(), wide.FontSize());

    wide.SetText("Cake");
    controller.SetTextSize();
    // The shorter text fits at 40 again, so the size is worked out anew from the original and not
    // from the reduced one.
    EXPECT_EQ(narrow.FontSize(), 40);
}

}  // namespace
}  // namespace game
