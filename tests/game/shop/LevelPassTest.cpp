/*
 * Plays the level pass popup: free and premium rewards, the sale of tickets, the opening position
 * of the list and the popup's ties to the tutorial and the review request. EnterPass sets the
 * level before the popup opens, and ClosePass may be refused while a reward icon is in flight, so
 * tests wait or check IsOpen. Rewards are claimed in level order in each column, and balances are
 * read after a reload where saving matters.
 */
#include "game/shop/level_pass/UI_UserLevelUpRewardPopup.h"
#include "game/ui/CommonUIHelper.h"
#include "game/ui/hud/PlayerReadout.h"
#include "tests/game/shop/ShopPlayTest.h"

namespace game {
namespace {

class LevelPassTest : public ShopPlayTest {
protected:
    static UI_UserLevelUpRewardPopup& Pass() { return *UIManager::Instance()->LevelUpRewardPopup; }
    // The popup object outlives its closing, so its active flag is asked instead of searching the
    // scene.
    static bool IsOpen() { return Pass().GetNode().ActiveSelf(); }

    void EnterPass(int level, const Action& prepare = {}) {
        Enter([&] {
            User().userDataItem->Level = level;
            if (prepare) prepare();
        });
        OpenPass();
    }
    void OpenPass() { TapAndWait("Hud/Top/Level"); }
    void ClosePass() { TapAndWait("LevelPass/CloseButton"); }
};

TEST_F(LevelPassTest, FreeRewardsAreClaimedOnceAndInOrder) {
    EnterPass(4);
    const int stacked = Stacked();
    EXPECT_FALSE(Play().Find("Free3/Claim"));

    Play().Tap("Free2/Claim");
    // Neither this second tap nor the attempt to close may act during the flight: one item is paid
    // and the popup stays open.
    Play().Tap("Free2/Claim");
    ClosePass();
    EXPECT_TRUE(IsOpen()) << "the icon is still flying";
    EXPECT_EQ(Stacked(), stacked + 1);

    TapAndWait("Free3/Claim", 1.5);
    EXPECT_FALSE(Play().Find("Free2/Claim"));
    TapAndWait("Free4/Claim", 1.5);
    // Level 5 is above the player's level 4, so the claims end here even though every earlier one
    // is taken.
    EXPECT_FALSE(Play().Find("Free5/Claim"));
    ClosePass();
    EXPECT_FALSE(IsOpen());
    EXPECT_FALSE(DataStack_InGame::Current()->BlockCameraMove);

    ComeBackAfter({});
    EXPECT_EQ(User().GetLastUserGetRewardLevel(), 4);
    EXPECT_EQ(Stacked(), stacked + 4);
}

TEST_F(LevelPassTest, ATicketIsSoldOnceAndPaysWhatItShows) {
    EnterPass(3);
    TapAndWait("Premium2/Unlock");
    EXPECT_TRUE(Play().Shows("3.99"));
    TapAndWait("Common_Levelup_Reward_Popup/Buy");
    // A declined payment must leave the premium column locked and the ticket still for sale.
    DeclineToPay();
    EXPECT_FALSE(Play().Find("Premium2/Claim"));

    TapAndWait("UnlockGroup");
    TapAndWait("Common_Levelup_Reward_Popup/Buy");
    Pay();
    // Once paid, the same spot must not open the sale again.
    TapAndWait("UnlockGroup");
    EXPECT_FALSE(Play().Find("Common_Levelup_Reward_Popup"));
    // Level 3 is reached and paid for, but has to wait until level 2 of the premium column is
    // claimed.
    EXPECT_FALSE(Play().Find("Premium3/Claim"));

    const int energy = User().Energy(), chests = Stacked(1011);
    // Tapped twice in a row; the amounts below are those of one claim.
    Play().Tap("Premium2/Claim");
    TapAndWait("Premium2/Claim", 1.5);
    ComeBackAfter({});
    EXPECT_EQ(User().Jewel(), kStartingJewels + 20);
    EXPECT_EQ(User().Energy(), energy + 40);
    EXPECT_EQ(Stacked(1011), chests + 1);
    OpenPass();
    EXPECT_FALSE(Play().Find("Premium2/Claim"));
    EXPECT_TRUE(Play().Find("Premium3/Claim"));
}

TEST_F(LevelPassTest, TheTopLevelShowsNoWayToGo) {
    EnterPass(25);
    EXPECT_TRUE(Play().Shows("Top level!"));
    EXPECT_EQ(PlayerReadout::ExpFill(), 1);
}

TEST_F(LevelPassTest, TicketsWaitForTheShop) {
    // One wave before the shop opens, the unlock button names the round to reach instead of
    // offering the ticket.
    EnterPass(2, [] { Player().Quest->GetQuestDataItem()->CurrentQuestWave = GameDefine::open_questwave_shop - 1; });
    TapAndWait("Premium2/Unlock");
    EXPECT_TRUE(Play().Shows(fmt::format("at order round {}.", GameDefine::open_questwave_shop)));
    EXPECT_FALSE(Play().Find("Common_Levelup_Reward_Popup"));
}

TEST_F(LevelPassTest, AClaimWithNothingToFlyEndsAtOnce) {
    EnterPass(2);
    // With no items there is no icon to wait for, so the popup can close after 0.1 seconds, yet
    // the claim still has to be recorded.
    Metadata::UserLevel.infos.At(2).free_reward_items.clear();
    TapAndWait("Free2/Claim", 0.1);
    ClosePass();
    EXPECT_FALSE(IsOpen());
    EXPECT_EQ(User().GetLastUserGetRewardLevel(), 2);
}

TEST_F(LevelPassTest, OpensByTheShareOfLevelsPassedWithTheTicketOfThatPlace) {
    struct Case {
        int lastFree;
        std::vector<int> boughtGroups;
        // Number of levels scrolled past. In the rows without a bought group it is lastFree - 4,
        // so 10 gives 6. In the last row, bought group 3 has unclaimed rewards, which draw the
        // list back up to 10 although the free column stands at 24.
        int passed;
        const char* ticket;
    };
    const Case cases[] = {{1, {}, -3, "Lv.2~7"},    {6, {}, 2, "Lv.2~7"},     {10, {}, 6, "Lv.8~13"},
                          {16, {}, 12, "Lv.14~19"}, {24, {}, 20, "Lv.20~25"}, {24, {3}, 10, "Lv.8~13"}};
    EnterPass(25);
    const auto levels = static_cast<float>(Metadata::UserLevel.GetUserLevelInfoCount());
    for (const auto& [lastFree, boughtGroups, passed, ticket] : cases) {
        // The position and the ticket are chosen on opening, so the popup is closed before the
        // saved values change.
        ClosePass();
        User().userDataItem->LastClaimedFreeLevelReward = lastFree;
        User().userDataItem->PurchasedLevelPassGroupID = boughtGroups;
        OpenPass();
        // Scroll position 1 is the top. For lastFree 1 the formula gives more than 1 and is cut to
        // 1.
        EXPECT_FLOAT_EQ(Pass().m_pScroll->VerticalNormalizedPosition(), std::min(1.0f, 1 - passed / levels))
            << lastFree;
        EXPECT_EQ(TextAt("Header/Ticket/Levels"), ticket) << lastFree;
    }
}

TEST_F(LevelPassTest, OpensOnAnEarlyClaim) {
    EnterPass(7, [] { User().userDataItem->LastClaimedFreeLevelReward = 6; });
    TapAndWait("Free7/Claim", 1.5);
    EXPECT_EQ(User().GetLastUserGetRewardLevel(), 7);
}

TEST_F(LevelPassTest, TheTicketChangesGroupOnlyAtAMiddleOrAtTheBottom) {
    EnterPass(2);
    const auto scrollTo = [](float position) {
        Pass().m_pScroll->SetVerticalNormalizedPosition(position);
        // Only every second report is looked at.
        for (int report = 0; report < 2; ++report) Pass().OnScrollValueChanged({0, position});
        return Pass().m_pSpecialLevelText->GetText();
    };
    // Close to the bottom but not at it. The ticket shown here depends on the way taken: it stays
    // Lv.2~7 when coming from the top and Lv.14~19 when coming from the middle, because this
    // position itself changes nothing.
    const float pastTheLastMiddle = 0.03f;
    EXPECT_EQ(scrollTo(pastTheLastMiddle), "Lv.2~7");
    EXPECT_EQ(scrollTo(0), "Lv.20~25");
    EXPECT_EQ(scrollTo(0.5f), "Lv.14~19");
    EXPECT_EQ(scrollTo(pastTheLastMiddle), "Lv.14~19");
    EXPECT_EQ(scrollTo(1), "Lv.2~7");
}

TEST_F(LevelPassTest, TheTutorialKeepsTheFirstClaimInPlace) {
    Enter([] {
        User().userDataItem->Level = 2;
        // Both the flag and the list of finished steps are reset, so the tutorial counts as not
        // yet done.
        User().userDataItem->LevelUpTutorialDone = false;
        User().userDataItem->CompletedLevelUpTutorial.clear();
    });
    CommonUIHelper::Instance()->OnCreateTutorialPopup(TutorialType::LevelUp1);
    OpenPass();
    const Vec2 claim(Pass().GetLevelClaimButtonPos(2));
    // The drag starts on the claim button; during the tutorial it must not scroll the list away
    // from it.
    Play().Drag(claim, claim + Vec2(0, 400));
    TapAndWait("Free2/Claim", 2);
    ClosePass();
    EXPECT_TRUE(User().IsLevelUpTutorialAllDone());
}

TEST_F(LevelPassTest, ClosingAsksForAReviewAtEvenLevelsOnly) {
    EnterPass(7);
    // The wave is high enough for a review request, so the odd level 7 is what holds it back.
    // After LevelUp the level is 8, and closing shows the request.
    Player().Quest->GetQuestDataItem()->CurrentQuestWave = GameDefine::open_questwave_review;
    ClosePass();
    EXPECT_FALSE(Play().Find("Review_Popup"));
    User().LevelUp();
    OpenPass();
    ClosePass();
    EXPECT_TRUE(Play().Find("Review_Popup"));
}

}  // namespace
}  // namespace game
