/*
 * Checks two progress bars: one with a sliding stripe and a state for completion, and one that
 * shows progress by moving the edge of a mask. Tests set a fill directly or start a timed one,
 * advance time and read the fill, mask width or stripe position. Starting a timed fill replaces
 * the one before it, so the latest alone may report completion.
 */
#include "game/ui/gauges/ProgressBar.h"

#include "game/ui/gauges/CommonProgressBar.h"
#include "game/ui/kit/StripedGauge.h"
#include "game/ui/states/UI_State_Group.h"
#include "tests/support/CanvasTest.h"

namespace game {
namespace {

class ProgressBarTest : public CanvasTest {
protected:
    float Fill() const { return bar_.m_pFillImage->GetComponent<Image>()->FillAmount(); }
    bool IsComplete() const { return bar_.GetComponent<UI_State_Group>()->GetCurrentState() == eStateList::Complete; }

    ProgressBar& bar_ = kit::StripedGauge(canvas_, "Bar", kit::Sized(300, 40)).bar;
};

TEST_F(ProgressBarTest, TheStripeIsWholeSpritesLongAndSlidesHalfOfThatForEver) {
    SpritePicture picture;
    picture.size = {64, 64};
    const Node& stripe = bar_.m_pStripe->SetSprite(Sprite(picture)).GetNode();
    bar_.Init();
    EXPECT_EQ(stripe.Size(), Vec2(740, 40));
    // The stripe moves 100 units a second, which makes 350 after 3.5 seconds. It jumps back after
    // half its length, 740 / 2 = 370, so at 4 seconds it stands at 400 - 370 = 30.
    RunFor(3.5);
    EXPECT_NEAR(stripe.LocalPosition().x, 350, 1);
    RunFor(0.5);
    EXPECT_NEAR(stripe.LocalPosition().x, 30, 2);

    // The direction is followed by another Init, which starts the slide afresh. At the same speed,
    // 200 after one second means a start at 300.
    bar_.m_IsAnimationRight = false;
    bar_.Init();
    RunFor(1);
    EXPECT_NEAR(stripe.LocalPosition().x, 200, 1);
}

TEST_F(ProgressBarTest, OnlyTheLatestTimedFillCompletes) {
    bar_.SetFillImageTimer(2);
    RunFor(1);
    // The new run goes from 0.25 to 1 in 3 seconds, so after 2 it has reached 0.25 + 0.75 * 2 / 3
    // = 0.75. The first run would have ended by then, and the bar must not be complete because of
    // it.
    bar_.SetFillImageTimer(0.25f, 3);
    RunFor(2);
    EXPECT_NEAR(Fill(), 0.75, 0.01);
    EXPECT_FALSE(IsComplete());
    RunFor(1.1);
    EXPECT_EQ(Fill(), 1);
    EXPECT_TRUE(IsComplete());
}

TEST_F(ProgressBarTest, AFillWithoutDurationLandsAtOnce) {
    bar_.SetMaskImageSize(0.3f);
    // No time is advanced after this call, so fill and state have to be final when it returns.
    bar_.SetFillImageTimer(0);
    EXPECT_EQ(Fill(), 1);
    EXPECT_TRUE(IsComplete());
}

TEST_F(ProgressBarTest, TheCommonBarMovesItsMaskEdge) {
    Node& node = AddBox(canvas_, "Common", {}, {200, 40});
    CommonProgressBar& bar = node.Add<CommonProgressBar>();
    // The parts are wired by hand, and all of them have to be in place before Init runs. One image
    // serves as both borders.
    bar.m_pBG = node;
    bar.m_pMasking_M = node.AddChild("Mask").Stretch();
    bar.m_pMaskImage = bar.m_pMasking_M->AddChild("Image").SetSize({200, 40}).Add<Image>();
    bar.m_pFillImage = bar.m_pMasking_M->AddChild("Slider");
    bar.m_pFillImage_Detail = bar.m_pFillImage->AddChild("Stripe").Add<Image>();
    bar.m_pBorderImage1 = bar.m_pBorderImage2 = node.AddChild("Border").Add<Image>();
    bar.Init();

    bar.SetMaskImageSize(0.25f);
    EXPECT_EQ(bar.m_pMasking_M->Size().x, 50);
    bar.SetMaskImageSize(0);
    // At 0 the mask node is switched off altogether, and the timed fill below has to switch it on
    // again.
    EXPECT_FALSE(bar.m_pMasking_M->ActiveSelf());
    bar.SetFillImageTimer(2);
    RunFor(1);
    EXPECT_TRUE(bar.m_pMasking_M->ActiveSelf());
    // Halfway through, 110 is the middle between 20 and 200, not between 0 and 200.
    EXPECT_NEAR(bar.m_pMasking_M->Size().x, 110, 1);
}

}  // namespace
}  // namespace game
