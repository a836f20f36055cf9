/*
 * Checks the ways a player is rewarded outside of orders: daily missions, the reward stack, daily
 * stamps, and housing quests with their star waves. Each test drives one part of the player
 * directly and moves the virtual clock where days or minutes matter. Missions need the order wave
 * that opens them, so those tests set that wave first.
 */
#include "tests/game/player/PlayerFixture.h"

namespace game {
namespace {

using RewardsTest = PlayerFixture;

TEST_F(RewardsTest, MissionsCountOnceOpenAndOnlyRepeatableOnesStartOver) {
    UserData_DailyQuest& missions = *Player().DailyQuest;
    const auto sell = missions.GetData(DailyMissionType::SellItem);
    const auto merge = missions.GetData(DailyMissionType::Merge);
    missions.AddMissoinCount(DailyMissionType::SellItem, 1);
    ShowOrders(GameDefine::open_questwave_dailyquest, {});
    missions.AddMissoinCount(DailyMissionType::SellItem, -1);
    EXPECT_EQ(sell->CurrentMissionCount, 0);

    for (const auto& mission : {sell, merge}) {
        missions.AddMissoinCount(mission->MissionType, Metadata::DailyQuest.GetInfo(mission->Idx)->mission_count);
        // A negative amount after completion must not take the completion back, so the mission is
        // still waiting for its reward.
        missions.AddMissoinCount(mission->MissionType, -1);
        EXPECT_EQ(missions.GetCompletedButNotRewardedQuestCount(), 1);
        missions.SetGetReward(mission->Idx, true);
    }
    // After its reward the sell mission stays finished, while the merge mission starts again from
    // zero. Both completions are counted.
    EXPECT_TRUE(sell->DidComplete && sell->DidGetReward);
    EXPECT_EQ(merge->CurrentMissionCount, 0);
    EXPECT_EQ(missions.DailyQuestDataItem->CompleteCount, 2);
}

TEST_F(RewardsTest, MissionsLastOneDayAndCountMinutesOfPlay) {
    UserData_DailyQuest& missions = *Player().DailyQuest;
    ShowOrders(GameDefine::open_questwave_dailyquest, {});
    ASSERT_TRUE(missions.ShouldReset());
    missions.ResetAll();
    // 179 seconds hold two full minutes and 59 seconds, and only full minutes count.
    PlayFor(179);
    EXPECT_EQ(missions.GetData(DailyMissionType::PlayTime)->CurrentMissionCount, 2);
    // A clock turned back to the day before must not bring new missions; only a later day does.
    clock_.Set(DateTime(2027, 1, 3));
    EXPECT_FALSE(missions.ShouldReset());
    clock_.Set(DateTime(2027, 1, 5));
    EXPECT_TRUE(missions.ShouldReset());
}

TEST_F(RewardsTest, TheRewardStackIsLastInFirstOutAndDropsItsOldest) {
    UserData_RewardList& stack = *Player().RewardList;
    GameDefine::item_board_reward_max_stack = 3;
    stack.CreateData();
    EXPECT_FALSE(stack.AddRewardItem(kUnknownItem));
    stack.AddRewardItems({1, 2});
    stack.AddRewardItems({3, 4});
    // Of the five items added only 1, the oldest, is lost. The other four come out newest first
    // although the limit is 3, and -1 then reports an empty stack.
    stack.AddRewardItem(11);
    for (const int expected : {11, 4, 3, 2, -1}) EXPECT_EQ(stack.RemoveRewardItem(), expected);
}

TEST_F(RewardsTest, PlacingTheFirstRewardReportsOneTutorialStep) {
    User().CompleteTutorial(TutorialType::StartIngame);
    Player().RewardList->RemoveRewardItem();
    User().CompleteTutorial(TutorialType::RewardList_1);
    // Which step is reported depends on the steps already completed: RewardList_2 follows only
    // after RewardList_1 is done.
    Player().RewardList->RemoveRewardItem();
    EXPECT_THAT(hud_->reportedSteps, ElementsAre(TutorialType::RewardList_1, TutorialType::RewardList_2));
}

TEST_F(RewardsTest, StampsComeOnceADayAndWrapAfterTheLast) {
    UserData_DailyReward& daily = *Player().DailyReward;
    // One stamp before the maximum, the next stamp reaches it and the index starts again at 0.
    daily.DailyRewardDataItem->RewardedCouponIdx = Metadata::StampCoupon.GetMaxCouponIdx() - 1;
    clock_.Set(DateTime(2027, 1, 4, 23, 59));
    daily.SaveTodayCouponRewarded();
    EXPECT_EQ(daily.DailyRewardDataItem->RewardedCouponIdx, 0);
    // Two days back, today's stamp still counts as taken, so turning back the clock earns nothing.
    // The next sleep ends at midnight on 5 January, when a new stamp is due.
    Sleep(-2 * 86400);
    EXPECT_TRUE(daily.IsAttendaceRewarded());
    Sleep(2 * 86400 + 60);
    EXPECT_FALSE(daily.IsAttendaceRewarded());
}

TEST_F(RewardsTest, HousingQuestsFollowTheirChainToItsEnd) {
    // There is one completion for each quest in the table, and a current quest must exist before
    // each of them.
    for (int i = 0; i < Metadata::OutGameQuest.infos.Count(); ++i) {
        ASSERT_TRUE(Player().OutGameQuest->GetCurrentQuest());
        Player().OutGameQuest->CompleteOutGameQuest();
    }
    Restart();
    EXPECT_EQ(Player().OutGameQuest->GetCurrentCategory(), "");
    EXPECT_TRUE(Player().OutGameQuest->IsQuestDone(Metadata::OutGameQuest.GetLastQuestIdx()));
}

TEST_F(RewardsTest, AStarWavePaysOnceAndLosesSurplusStars) {
    UserData_OutGameQuest& housing = *Player().OutGameQuest;
    const auto wave = Metadata::OutGameQuestWave.GetInfo(1);
    housing.AddStarReward(wave->need_count - 1);
    EXPECT_FALSE(housing.CompleteWave());
    // The total is now 99 above the need. The surplus goes with the wave, so the second claim
    // fails and the reward is paid once.
    housing.AddStarReward(100);
    EXPECT_TRUE(housing.CompleteWave());
    EXPECT_FALSE(housing.CompleteWave());
    EXPECT_EQ(User().Jewel(), GameDefine::start_jewel + wave->reward_jewel);
    EXPECT_EQ(User().CookBoost(), wave->reward_skip);
}

}  // namespace
}  // namespace game
