/*
 * Exercises the user's saved data: energy, wallet, experience, ad counters, tutorials, collection
 * and level pass. Most tests change a value, let time pass and read the value back, and the way
 * time passes matters: PlayFor runs frames, Sleep moves the clock without any, and Restart reloads
 * the saved data after the given seconds. Energy is credited from elapsed clock time, and several
 * callers may notice the same stretch of time, so many checks guard against paying an interval
 * twice or losing its remainder.
 */
#include "tests/game/player/PlayerFixture.h"

namespace game {
namespace {

using UserDataTest = PlayerFixture;

class EnergyTest : public PlayerFixture {
protected:
    // Spends point by point through UseEnergy, so the first call is the one that starts the
    // recharge interval. While infinite energy runs, the calls take nothing.
    static void Spend(int points) {
        for (int i = 0; i < points; ++i) User().UseEnergy();
    }
    // The level at which recharging stops, not a ceiling on what can be held: AddEnergy may go
    // beyond it.
    const int max_ = GameDefine::recharge_max_energy;
    const int interval_ = GameDefine::recharge_sec_per_energy;
};

TEST_F(EnergyTest, RechargesFromTheFirstSpendUpToTheMaximum) {
    // Time spent at full energy must not count towards the first interval. Without this sleep, an
    // interval measured from the start of the game would look the same as one measured from the
    // first spend.
    Sleep(500);
    Spend(2);
    EXPECT_EQ(online_->reminders.at(eNotificationType::eNotificationType_Energy_MaxCharge), interval_);
    // One second short of the interval pays nothing, and the next second pays exactly one point.
    PlayFor(interval_ - 1);
    EXPECT_EQ(User().Energy(), max_ - 2);
    PlayFor(1);
    EXPECT_EQ(User().Energy(), max_ - 1);
    // One point is missing but three intervals pass, so the surplus must be dropped at the
    // maximum.
    PlayFor(3 * interval_);
    EXPECT_EQ(User().Energy(), max_);
}

TEST_F(EnergyTest, TimeAwayIsCreditedWithItsRemainder) {
    Spend(20);
    // Five whole intervals return 5 of the 20 points. The odd 30 seconds are kept and shorten the
    // wait for the next point to interval_ - 30.
    Restart(5 * interval_ + 30);
    EXPECT_EQ(User().Energy(), max_ - 15);
    EXPECT_EQ(User().RemainRechargeTime().TotalSeconds(), interval_ - 30);
    Restart(1000 * interval_);
    EXPECT_EQ(User().Energy(), max_);
    // Energy above the maximum survives a long absence: it is neither recharged further nor cut
    // back to max_.
    User().AddEnergy(50);
    Restart(1000 * interval_);
    EXPECT_EQ(User().Energy(), max_ + 50);
}

TEST_F(EnergyTest, SuspendedFramesPayEachIntervalOnce) {
    Spend(10);
    Sleep(3.5 * interval_);
    // Both this refresh and the Frame after it see the same 3.5 intervals. Paid once they give 3
    // points, max_ - 7; paid by both they would give max_ - 4.
    User().RefreshEnergyOnInit();
    Frame();
    EXPECT_EQ(User().Energy(), max_ - 7);
    // Waking without a change of focus loses nothing either.
    Sleep(3 * interval_);
    Frame();
    // In all 6.5 intervals have passed since the spend, so 6 of the 10 points are back and half an
    // interval is still carried.
    EXPECT_EQ(User().Energy(), max_ - 4);
    Sleep(100 * interval_);
    User().RefreshEnergyOnInit();
    Frame();
    EXPECT_EQ(User().Energy(), max_);
}

TEST_F(EnergyTest, AnIntervalStillRunningAtTheMaximumPaysOnceWhateverComesBetween) {
    // Each event happens while an interval is half run and energy is already above the maximum.
    // The interval began below the maximum, so it still owes one point, however the game comes to
    // notice its end.
    const std::vector<std::pair<std::string, std::function<void()>>> meanwhile = {
        {"focus regained", [] { User().RefreshEnergyOnInit(); }},
        {"slept past its end", [this] { Sleep(2 * interval_); }},
        {"slept, then focus regained",
         [this] {
             Sleep(2 * interval_);
             User().RefreshEnergyOnInit();
         }},
    };
    for (const auto& [name, event] : meanwhile) {
        SCOPED_TRACE(name);
        Restart();
        // The case before leaves max_ + 5, so the energy is put back to the maximum to make the
        // next Spend open a new interval.
        User().userDataItem->Energy = max_;
        Spend(1);
        PlayFor(interval_ / 2);
        // Energy goes from max_ - 1 to max_ + 4. The interval under way adds the last point,
        // giving max_ + 5, and no further interval may follow it.
        User().AddEnergy(5);
        event();
        PlayFor(interval_);
        EXPECT_EQ(User().Energy(), max_ + 5);
        PlayFor(3 * interval_);
        EXPECT_EQ(User().Energy(), max_ + 5);
    }
}

TEST_F(EnergyTest, AClockSetBackNeitherTakesNorGives) {
    Spend(5);
    // With the clock a day behind, two intervals of play pay nothing yet. Once the day is added
    // back, the clock stands exactly two intervals after the spend, and those 2 points are
    // credited.
    Restart(-86400);
    PlayFor(2 * interval_);
    EXPECT_EQ(User().Energy(), max_ - 5);
    Restart(86400);
    EXPECT_EQ(User().Energy(), max_ - 3);
}

TEST_F(EnergyTest, InfiniteEnergyEndsOnTimeEvenWithoutFrames) {
    User().AddInfiniteEnergy(600);
    Restart(10);
    Spend(3);
    EXPECT_EQ(User().Energy(), max_);
    // Ten seconds went by in the restart, so this sleep ends 610 seconds after the grant of 600.
    // One frame is enough to end it, and the next spend costs a point again.
    Sleep(600);
    Frame();
    Spend(1);
    EXPECT_EQ(User().Energy(), max_ - 1);
}

TEST_F(UserDataTest, TheWalletNeverOverdrawsOrOverflows) {
    // A jewel payment larger than the balance is refused whole instead of emptying the wallet, and
    // a negative amount must not turn into a gift.
    User().SubJewel(User().Jewel() + 1);
    User().SubJewel(-1);
    EXPECT_EQ(User().Jewel(), GameDefine::start_jewel);
    User().AddCookBoost(3, "");
    // Cook boosts behave differently from jewels: taking too many stops at 0 rather than being
    // refused.
    User().SubCookBoost(5, "");
    EXPECT_EQ(User().CookBoost(), 0);
    User().SetGold(INT_MAX - 1);
    // Adding 5 here would pass INT_MAX, and signed overflow is undefined in C++, so the sum has to
    // be capped before it is formed.
    User().AddGold(5);
    EXPECT_EQ(User().Gold(), INT_MAX);
}

TEST_F(UserDataTest, GoldSurvivesAKillWithoutCostingAnUpload) {
    // Emptied so that the check at the end sees just the uploads caused by the gold changes and
    // restarts below.
    online_->uploads.clear();
    User().AddGold(30);
    Restart();
    User().SubGold(10);
    Restart();
    EXPECT_EQ(User().Gold(), 20);
    EXPECT_THAT(online_->uploads, IsEmpty());
}

TEST_F(UserDataTest, ExperienceGivesOneLevelACall) {
    // Enough for two levels with 1 to spare, yet one call gives one level and keeps the rest.
    // AddExp(0) then spends the second share, which leaves 1.
    User().AddExp(Metadata::UserLevel.GetInfo(1)->need_exp + Metadata::UserLevel.GetInfo(2)->need_exp + 1);
    EXPECT_EQ(User().GetLevel(), 2);
    User().AddExp(0);
    EXPECT_EQ(User().GetLevel(), 3);
    EXPECT_EQ(User().GetUserEXP(), 1);
}

TEST_F(UserDataTest, HourlyAdCountersRunFromTheirFirstUseAcrossRestarts) {
    // The skip window opens here at 0 s and the bubble window at 1800 s. At 3500 s both still run;
    // at 3601 s the skip count is cleared while the bubble count stays; at 5401 s the bubble
    // window has ended too. The second skip at 1800 s does not extend the first window.
    User().AddCoolTimeSkipCount();
    Sleep(1800);
    User().AddCoolTimeSkipCount();
    User().AddBubblePopCountWithAds();
    Restart(1700);
    User().CheckAndResetAdsCount();
    EXPECT_EQ(User().GetCoolTimeSkipCount(), 2);
    PlayFor(101);
    EXPECT_EQ(User().GetCoolTimeSkipCount(), 0);
    EXPECT_EQ(User().GetBubblePopCountWithAds(), 1);
    Restart(1800);
    User().CheckAndResetAdsCount();
    EXPECT_EQ(User().GetBubblePopCountWithAds(), 0);
    // A value of -1 means that no window is running; the next use opens a new one.
    EXPECT_EQ(User().BubbleAdPopResetTicks(), -1);
}

TEST_F(UserDataTest, DailyCountersResetWithTheDate) {
    // With this setting the ad counter follows the date instead of an hourly window, so using it
    // leaves the reset ticks at -1.
    online_->resetsAdsDaily = true;
    User().AddBuyEnergyCountWithAds();
    User().AddBuyEnergyCountWithJewel();
    EXPECT_EQ(User().BuyEnergyWithAdsResetTicks(), -1);
    // The date must still be the same after 13 hours and a new one after 14, so this test depends
    // on the time of day at which the fixture starts.
    Sleep(13 * 3600);
    User().ResetDaily();
    EXPECT_EQ(User().GetBuyEnergyCountWithAds() + User().GetBuyEnergyCountWithJewel(), 2);
    Sleep(3600);
    User().ResetDaily();
    EXPECT_EQ(User().GetBuyEnergyCountWithAds() + User().GetBuyEnergyCountWithJewel(), 0);
}

TEST_F(UserDataTest, AGroupOfTheTutorialEndsWithItsLastStep) {
    User().CompleteTutorial(TutorialType::Cooker1);
    User().CompleteTutorial(TutorialType::Energy);
    // Due means that the first step is done and the second is not.
    EXPECT_TRUE(User().IsTutorialDue(TutorialType::Cooker1, TutorialType::Cooker2));
    EXPECT_TRUE(User().IsTutorialDone(TutorialType::Energy));
    EXPECT_FALSE(User().IsTutorialDone(TutorialType::Shop));
    EXPECT_FALSE(User().IsCookerTutorialAllDone());
    // The last step alone closes the group, although the steps between were never completed.
    User().CompleteTutorial(TutorialType::Cooker9);
    EXPECT_TRUE(User().IsCookerTutorialAllDone());
    // Fills in the missing cooker steps without listing the two finished ones twice, hence 9
    // entries.
    User().SetTutorialAllDone();
    EXPECT_EQ(User().GetLastCompletedIngameTutorial(), 10042);
    EXPECT_THAT(User().userDataItem->CompletedCookerTutorial, SizeIs(9));
}

TEST_F(UserDataTest, TheCollectionPresentsToolsAndPaysOnce) {
    // The hamper is gained twice but presented once, while the blueberry and the unknown item are
    // not presented at all.
    for (const int item : {kBlueberry, kHamper, kHamper, kUnknownItem}) User().AddGainedItem(item);
    EXPECT_THAT(hud_->presentedItems, ElementsAre(kHamper));
    EXPECT_EQ(User().GetHighestCategoryItem("FRUIT_BASKET"), kHamper);
    User().GetItemCollectionReward(kHamper);
    User().GetItemCollectionReward(kHamper);
    EXPECT_EQ(User().Jewel(),
              GameDefine::start_jewel + Metadata::IngameItem.GetInfo(kHamper)->collection_reward_amount.at(0));
    EXPECT_TRUE(User().IsCollectionRedDotTrue());
    // The red dot stays lit until these two rewards are taken as well; the hamper's was just one
    // of those open.
    for (const int item : {kBlueberry, 100001}) User().GetItemCollectionReward(item);
    EXPECT_FALSE(User().IsCollectionRedDotTrue());
}

TEST_F(UserDataTest, TheLevelPassIsClaimedInOrder) {
    using enum LevelRewardItemBoxType;
    // Collects the cell types of levels 2 to 5, in that order, for the free or the premium column.
    const auto cells = [](bool isFree) {
        std::vector<LevelRewardItemBoxType> types;
        for (int level = 2; level <= 5; ++level)
            types.push_back(User().GetLevelRewardItemBoxType_byLevel(isFree, level));
        return types;
    };
    User().userDataItem->Level = 4;
    // At level 4 with level 2 claimed, level 3 is next in order, level 4 is reached but must wait,
    // and level 5 is locked.
    User().SetLastUserGetRewardLevel(2);
    EXPECT_THAT(cells(true), ElementsAre(Free_AlreadyGet, CurrentOrder, Free_Unlock, Free_Lock));
    EXPECT_THAT(cells(false),
                ElementsAre(Special_Unlock_Button, Special_Unlock_Button, Special_Unlock_Button, Special_Lock));
    User().PurchaseLevelPassGroup(1);
    // The premium column keeps its own place: claiming its level 2 makes level 3 the next there.
    User().SetUserGetLevelPassReward(2);
    EXPECT_THAT(cells(false), ElementsAre(Special_AlreadyGet, CurrentOrder, Special_Unlock, Special_Lock));
    EXPECT_EQ(User().GetMostLowSpecialGetRewardLevel(), 3);
}

}  // namespace
}  // namespace game
