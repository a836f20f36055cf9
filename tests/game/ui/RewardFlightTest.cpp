/*
 * Checks rewards that fly across the screen and the top and bottom bars that receive them. SetUp
 * builds bars, flights and an icon on one canvas and resets the bars; tests then start flights,
 * wait and look at what has landed and whether a bar has left. The waits are tuned to the length
 * of flights and bar animations, so changing those lengths means adjusting the numbers here. Much
 * of it concerns interruption: flights taken over, reset or hidden midway must neither report nor
 * keep a bar on screen.
 */
#include "game/ui/rewards/BezierAnimation.h"
#include "game/ui/rewards/BottomPart.h"
#include "game/ui/rewards/RewardAnimation.h"
#include "game/ui/rewards/SimpleRewardItemIcon.h"
#include "game/ui/rewards/TopPart.h"
#include "tests/game/ui/HudSceneTest.h"

namespace game {
namespace {

constexpr Vec3 kStart{540, 900, 0};
constexpr int kItem = 101001;

class RewardFlightTest : public HudSceneTest {
protected:
    void SetUp() override {
        HudSceneTest::SetUp();
        AddCanvas([this](Node& root) {
            top_ = kit::RewardTopBar(root);
            // Two icons, so a batch of three items exceeds what the bar can show at once.
            bottom_ = kit::RewardBottomBar(root, 2);
            flight_ = kit::Flight(root, "Flight");
            curve_ = kit::CurvedFlight(root, "Curve");
            icon_ = kit::RewardIcon(root, "Reward", {200, 300, 160, 160});
        });
        top_->Reset();
        bottom_->Reset();
    }
    /// Counts from now.
    void ExpectLeavesAfter(const Component& bar, double seconds) {
        // Brackets the moment of leaving: the bar must still be there 0.1 seconds before the given
        // time and gone 0.15 after it.
        Play().Wait(seconds - 0.1);
        EXPECT_TRUE(bar.GetNode().ActiveSelf());
        Play().Wait(0.25);
        EXPECT_FALSE(bar.GetNode().ActiveSelf());
    }

    Ref<TopPart> top_;
    Ref<BottomPart> bottom_;
    Ref<RewardAnimation> flight_;
    Ref<BezierAnimation> curve_;
    Ref<SimpleRewardItemIcon> icon_;
};

TEST_F(RewardFlightTest, OnlyTheFlightThatLandsReports) {
    std::string landed;
    flight_->Play(RewardType::Gold, kStart, Vec3(0), [&] { landed += "gold"; });
    Play().Wait(0.5);
    // Reuses the flight while gold is still under way. Gold's callback must be dropped, and the
    // full duration starts again, which is why the flight is still in use 0.9 seconds later.
    flight_->Play(RewardType::Jewel, kStart, Vec3(100, 200, 0), [&] { landed += "jewel"; });
    Play().Wait(0.9);
    EXPECT_TRUE(flight_->InUse());
    EXPECT_EQ(flight_->_rewardImage->GetSprite().Name(), "top_jewel");

    Play().Wait(0.2);
    EXPECT_EQ(landed, "jewel");
    EXPECT_LT(glm::distance(flight_->GetNode().Position(), Vec3(100, 200, 0)), 0.01);
    EXPECT_FALSE(flight_->InUse() || flight_->GetNode().ActiveSelf());
}

TEST_F(RewardFlightTest, ACurvedFlightEndsOnItsTargetAndDropsItsSubscribers) {
    int landings = 0;
    curve_->OnAnimationComplete.Add([&] { ++landings; });
    for (int i = 0; i < 2; ++i) {
        curve_->Play(kItem, flight_->GetNode(), icon_->GetNode());
        Play().Wait(1.1);
    }
    // The subscriber was added once, before two flights. One landing shows that the list is
    // cleared after the first.
    EXPECT_EQ(landings, 1);
    EXPECT_LT(glm::distance(curve_->_rewardImage->GetNode().Position(), icon_->GetNode().Position()), 0.01);
    EXPECT_FALSE(curve_->GetNode().ActiveSelf());
}

TEST_F(RewardFlightTest, TheTopBarShowsAnAmountOnLandingAndLeavesAfterTheLast) {
    const std::string before = top_->_gold->GetText();
    User().AddGold(250);
    top_->PlayGoldRewardAnim(kStart);
    Play().Wait(1.2);
    // The wallet already holds the additional gold, but the bar keeps the old amount until the
    // flight has landed.
    EXPECT_EQ(top_->_gold->GetText(), before);

    // The first flight lands during the second's wait, and the third comes while the bar is already leaving.
    top_->PlayJewelRewardAnim(kStart);
    Play().Wait(2.1);
    // Comes 2.1 seconds after the jewel flight, about 0.08 before the bar would be gone. The bar
    // has to stay and count its full 2.18 seconds from here.
    top_->PlayEnergyRewardAnim(kStart);
    ExpectLeavesAfter(*top_, 2.18);
    EXPECT_EQ(top_->_gold->GetText(), std::to_string(User().Gold()));
}

TEST_F(RewardFlightTest, TheTopBarLeavesThoughAFlightWasTakenOverOrDropped) {
    top_->PlayGoldRewardAnim(kStart);
    Play().Wait(0.5);
    top_->PlayGoldRewardAnim(kStart);
    ExpectLeavesAfter(*top_, 2.18);

    top_->PlayJewelRewardAnim(kStart);
    // Drops the jewel flight. If the bar still waited for it, it would not leave on time after the
    // next one.
    top_->Reset();
    top_->PlayExpRewardAnim(kStart, User().GetLevel() - 1);
    ExpectLeavesAfter(*top_, 2.18);
    // The flight was started with a level below the present one, so a level has been gained and
    // the bar shows full.
    EXPECT_EQ(top_->_expFillArea->FillAmount(), 1);
}

TEST_F(RewardFlightTest, TheTopBarDoesNotComeBackWithAPopupThatClosedInMidFlight) {
    Node& popup = *top_->GetNode().Parent();
    // The three times hide the popup at different stages of the flight and the bar's stay. It
    // remains hidden for 3 seconds, longer than the whole sequence, before it is shown again.
    for (const double seconds : {0.1, 0.6, 1.5}) {
        top_->PlayGoldRewardAnim(kStart);
        Play().Wait(seconds);
        popup.SetActive(false);
        Play().Wait(3);
        popup.SetActive(true);
        top_->Reset();
        EXPECT_FALSE(top_->GetNode().ActiveSelf()) << seconds;
    }
}

TEST_F(RewardFlightTest, TheBottomBarSlidesOutEveryTime) {
    for (int round = 0; round < 3; ++round) {
        bottom_->PlayAnim(kStart, kItem);
        bottom_->PlayCookBoostAnim(kStart);
        bottom_->PlayAnim(kStart, kItem);
        Play().Wait(1.4);
        // The bar is already sliding out at 1.4 seconds and gone at about 1.55. Repeating the
        // round shows that the animation starts properly each time.
        EXPECT_EQ(bottom_->_thisAnim->CurrentState(), BottomPart::kHideState);
        ExpectLeavesAfter(*bottom_, 0.15);
    }
}

TEST_F(RewardFlightTest, ABatchEndsThoughItHasMoreItemsThanIconsOrIsReset) {
    // The task is kept so that its end can be checked. Three items on two icons must still let it
    // finish.
    const Task<> large = bottom_->PlayAnims({kStart, kStart, kStart}, {kItem, kItem, kItem});
    ExpectLeavesAfter(*bottom_, 1.55);
    EXPECT_TRUE(large.await_ready());

    const Task<> dropped = bottom_->PlayAnims({kStart}, {kItem});
    Play().Wait(0.5);
    bottom_->Reset();
    Play().Wait(0.1);
    // Resetting has to end the waiting task too, or whoever awaits the batch would wait for ever.
    EXPECT_TRUE(dropped.await_ready());
    EXPECT_FALSE(bottom_->_anims.at(0)->InUse());
}

TEST_F(RewardFlightTest, OnlyAnItemIconOffersInformation) {
    const Ref<Button> button = icon_->_rewardItemIcon->GetComponent<Button>();
    icon_->SetIcon(RewardType::Item, kItem, 3);
    EXPECT_EQ(TextAt("Reward/Amount"), "x3");
    EXPECT_TRUE(button->Interactable() && Play().Find("Reward/InfoButton"));

    // An amount that is no item gets a plus sign in place of the x, and neither a working button
    // nor an information mark.
    icon_->SetIcon(RewardType::Jewel, -1, 5);
    EXPECT_EQ(TextAt("Reward/Amount"), "+5");
    EXPECT_FALSE(button->Interactable() || Play().Find("Reward/InfoButton"));
}

}  // namespace
}  // namespace game
