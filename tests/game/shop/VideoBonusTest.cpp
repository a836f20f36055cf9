/*
 * Climbs the ladder of video bonus steps, by watching ads or by buying the rest at once. The tests
 * work out the expected holdings from the step table before anything is paid and compare them with
 * the player's afterwards. Failed ads and purchases must leave holdings and buttons as they were,
 * and midnight has to bring the ladder back.
 */
#include "tests/game/shop/ShopPlayTest.h"

namespace game {
namespace {

class VideoBonusTest : public ShopPlayTest {
protected:
    using Holdings = std::map<RewardType, int64_t>;

    static int LastStep() { return Metadata::VideoBonus.GetMaxIndex(); }
    // Keyed by reward type, so that the steps of the table can be added directly. Items count by
    // number, whichever they are.
    static Holdings Owned() {
        return {{RewardType::Jewel, User().Jewel()},
                {RewardType::Gold, User().Gold()},
                {RewardType::Energy, User().Energy()},
                {RewardType::Time_Skip_Cooking, User().CookBoost()},
                {RewardType::Item, Stacked()}};
    }
    // Both ends are included, and the current holdings are the base, so this has to be called
    // before the steps are paid.
    static Holdings OwnedAfterSteps(int first, int last) {
        Holdings holdings = Owned();
        for (int idx = first; idx <= last; ++idx) {
            const auto step = Metadata::VideoBonus.GetInfo(idx);
            holdings[step->reward_type] += step->reward_count;
        }
        return holdings;
    }

    void EnterLadder() {
        // Above the cap, so that none recharges.
        Enter([] { User().userDataItem->Energy = 500; });
        TapAndWait("LeftSide/VideoBonus", 1);
    }
    bool CanTap(std::string_view path) { return Play().Find(path)->GetComponent<Button>()->AcceptsInput(); }
};

TEST_F(VideoBonusTest, EachAdPaysOneStepAndTheLastEndsTheOffer) {
    EnterLadder();
    const Holdings all = OwnedAfterSteps(1, LastStep());
    for (int idx = 1; idx <= LastStep(); ++idx) {
        SCOPED_TRACE(idx);
        const Holdings expected = OwnedAfterSteps(idx, idx);
        WaitForAd();
        TapAndWait("VideoBonusPopup/Ad");
        Play().Tap("AdSheet/Accept");
        // A few frames instead of the usual half second: the reward has to be booked at once,
        // before the step's animation ends.
        Play().RunFrames(5);
        EXPECT_EQ(Owned(), expected);
        EXPECT_EQ(static_cast<bool>(Play().Find("VideoBonusPopup/Buy")), idx < LastStep());
        Play().Wait(2.5);
        EXPECT_TRUE(Play().Find(fmt::format("Step{}/Claimed", idx)));
        // In seconds. Zero means that the next ad may follow directly; otherwise the button stays
        // locked until the clock has moved on.
        const int pause = Metadata::VideoBonus.GetInfo(idx)->cool_time;
        if (pause == 0) continue;
        EXPECT_FALSE(CanTap("VideoBonusPopup/Ad"));
        Play().Skip(TimeSpan::FromSeconds(pause));
    }
    EXPECT_FALSE(Play().Find("LeftSide/VideoBonus"));
    ComeBackAfter({});
    EXPECT_EQ(Owned(), all);
    EXPECT_FALSE(Play().Find("LeftSide/VideoBonus"));
}

TEST_F(VideoBonusTest, NothingIsPaidOrLockedByAnAdOrAPurchaseThatFails) {
    EnterLadder();
    const Holdings before = Owned();
    TapAndWait("VideoBonusPopup/Ad");
    SkipAd();
    // The next ad has not loaded yet, so this tap brings up a message instead.
    TapAndWait("VideoBonusPopup/Ad");
    TapAndWait("Common_Popup/CloseButton");
    TapAndWait("VideoBonusPopup/Buy");
    DeclineToPay();
    EXPECT_TRUE(CanTap("VideoBonusPopup/Ad"));
    EXPECT_TRUE(CanTap("VideoBonusPopup/Buy"));
    EXPECT_EQ(Owned(), before);
}

TEST_F(VideoBonusTest, APurchaseThatCannotStartLeavesTheButtonsUsable) {
    Play();
    Services().Purchases().SetFault(platform::Fault::Hang);
    EnterLadder();
    TapAndWait("VideoBonusPopup/Buy");
    EXPECT_TRUE(CanTap("VideoBonusPopup/Ad"));
    EXPECT_TRUE(CanTap("VideoBonusPopup/Buy"));
}

TEST_F(VideoBonusTest, ThePurchasePaysTheRestAndMidnightBringsTheLadderBack) {
    options_.now = DateTime(2027, 1, 4, 23, 59);
    EnterLadder();
    const Holdings all = OwnedAfterSteps(1, LastStep());
    TapAndWait("VideoBonusPopup/Ad");
    WatchAd();
    TapAndWait("VideoBonusPopup/Buy");
    Pay();
    Play().Wait(3);
    // The purchase must pay the steps after the first, which the ad has already paid, and not the
    // whole ladder.
    EXPECT_EQ(Owned(), all);
    EXPECT_FALSE(Play().Find("VideoBonusPopup/Ad"));
    EXPECT_FALSE(Play().Find("LeftSide/VideoBonus"));

    // The popup stays open across midnight and has to show the new ladder by itself.
    Play().Wait(60);
    EXPECT_TRUE(Play().Find("Step1/Next"));
    EXPECT_TRUE(CanTap("VideoBonusPopup/Ad"));
    EXPECT_TRUE(Play().Find("LeftSide/VideoBonus"));
    TapAndWait("VideoBonusPopup/Buy");
    Pay();

    ComeBackAfter(TimeSpan::FromDays(3));
    TapAndWait("LeftSide/VideoBonus");
    EXPECT_TRUE(Play().Find("Step1/Next"));
}

}  // namespace
}  // namespace game
