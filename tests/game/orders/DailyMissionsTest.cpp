/*
 * Plays the daily missions through the board's real UI and checks counts, row looks, rewards and
 * what a restart keeps. Most tests put the player on a wave where missions are open, fill counts
 * by play or straight through the save data, then open the page and claim. Progress is read from
 * the player's data while looks come from the node tree, so a test can catch the two drifting
 * apart. The page has to be open before a claim, which taps a button on a row.
 */
#include "game/data/GameDefine.h"
#include "game/orders/missions/DailyBoardIcon.h"
#include "game/orders/missions/DailyMissionItem.h"
#include "game/orders/missions/DailyMissionPopup.h"
#include "game/orders/missions/MidnightCountdown.h"
#include "game/ui/CommonUIHelper.h"
#include "game/ui/states/UI_State_Group.h"
#include "tests/game/orders/OrdersFixture.h"

namespace game {
namespace {

using enum DailyMissionType;

// A wave at which the strip already carries the missions icon, which HasRedDot dereferences
// without a check.
constexpr int kMissionWave = 25;

class DailyMissionsTest : public OrdersFixture {
protected:
    // Looked up afresh on each call, so that a test can go on using the helpers after
    // RestartOnBoard.
    static UserData_DailyQuest& Missions() { return *Player().DailyQuest; }
    static int Count(DailyMissionType type) { return Missions().GetData(type)->CurrentMissionCount; }
    // Goes from the saved mission's Idx to its metadata entry, so expected rewards follow the data
    // table instead of being repeated here.
    static int Pay(DailyMissionType type) {
        return Metadata::DailyQuest.GetInfo(Missions().GetData(type)->Idx)->reward_count;
    }
    // Adds far more than the missions in these tests need, so one call makes them claimable
    // whatever their targets are.
    static void Finish(DailyMissionType type) { Missions().AddMissoinCount(type, 1000); }
    static bool HasRedDot() { return Strip()._dailyQuestBoardIcon->_redDot->ActiveSelf(); }

    DailyMissionPopup& Popup() { return *Play().Find("DailyQuestPopup")->GetComponent<DailyMissionPopup>(); }
    // Searches by mission type because rows change places when they become claimable or are
    // rewarded. If no row matches, the index equals the size and at() rejects it, so the end
    // iterator is never dereferenced.
    DailyMissionItem& Row(DailyMissionType type) {
        const auto rows = Popup().GetNode().GetComponentsInChildren<DailyMissionItem>();
        const auto row =
            std::ranges::find(rows, type, [](const auto& item) { return item->GetSaveData()->MissionType; });
        return *rows.at(row - rows.begin());
    }
    eStateList Look(DailyMissionType type) { return Row(type)._rootStateGroup->GetCurrentState(); }

    void Open() {
        Play().Tap("OrderStrip/DailyMissions");
        Play().Wait(0.4);
    }
    void Close() {
        Play().Tap("DailyQuestPopup/CloseButton");
        Play().Wait(0.4);
    }
    /// Answers whether the reward flew.
    bool Claim(DailyMissionType type) {
        // The flight is looked for half a second after the tap, while it should still be in the
        // air. The further second lets it end, so that the next claim cannot mistake it for its
        // own.
        Play().Tap(Row(type)._rewardButton->GetNode());
        Play().Wait(0.5);
        const bool isFlying = static_cast<bool>(Play().Find("RewardAnimObject"));
        Play().Wait(1);
        return isFlying;
    }
};

TEST_F(DailyMissionsTest, TheIconComesWithItsWaveAndNothingCountsBefore) {
    WaitForSave(Play());
    // Starts one wave below the opening one and serves it empty. Those served orders must leave
    // QuestComplete at 0, and the icon appears only once the wave popup is confirmed.
    StartAtWave(GameDefine::open_questwave_dailyquest - 1, SupplyWave);
    while (!Shown().empty()) ServeLeftmost();
    EXPECT_FALSE(Play().Find("DailyMissions"));
    EXPECT_EQ(Count(QuestComplete), 0);

    Play().Tap("QuestWavePopup/Confirm");
    EXPECT_TRUE(Play().Find("DailyMissions"));
}

TEST_F(DailyMissionsTest, PlayingCountsAllSixKinds) {
    constexpr int kFruit = 101002, kGenerator = 100004, kCooker = 10004;
    // Cell numbers in the order in which the items are put below: fruits in 0 and 1, generator in
    // 2, cooker in 3 and the spare fruit in 4. Changing one list means changing the other.
    enum { kLeftFruit, kRightFruit, kGeneratorCell, kCookerCell, kIngredient };
    StartAtWave(kMissionWave, [] {
        for (const int itemIndex : {kFruit, kFruit, kGenerator, kCooker, kFruit}) Put(itemIndex);
        Supply(Shown().front());
    });

    DragItem(kLeftFruit, kRightFruit);
    EXPECT_EQ(Count(Merge), 1);

    Play().Tap("Sell");
    EXPECT_EQ(Count(SellItem), 1);
    Play().Tap("Undo");
    EXPECT_EQ(Count(SellItem), 0);

    TapCell(kGeneratorCell);
    TapCell(kGeneratorCell);
    EXPECT_EQ(Count(UseEnergy), 1);

    DragItem(kIngredient, kCookerCell);
    Play().Tap("Ready/Start");
    // One wait serves two checks: a minute of play counts as 1 for PlayTime, and the cooker gets
    // time to finish before it is tapped.
    Play().Wait(60);
    EXPECT_EQ(Count(PlayTime), 1);
    TapCell(kCookerCell);
    TapCell(kCookerCell);
    EXPECT_EQ(Count(UseCooker), 1);

    ServeLeftmost();
    EXPECT_EQ(Count(QuestComplete), 1);
}

TEST_F(DailyMissionsTest, EachMissionPaysOnceAndThePayIsSaved) {
    StartAtWave(kMissionWave);
    // A copy, not a reference, because the rewards and the restart change the player's data before
    // the totals are compared.
    const UserDataItem before = *Player().UserData->userDataItem;
    EXPECT_FALSE(HasRedDot());
    // Merge is left out: it is the repeat mission, which returns to 0 after a claim instead of
    // ending up disabled.
    for (const auto type : {UseCooker, SellItem, QuestComplete, UseEnergy, PlayTime}) Finish(type);
    EXPECT_TRUE(HasRedDot());

    Open();
    // Gold comes last, so that no other reward's save covers for it.
    for (const auto type : {UseCooker, QuestComplete, UseEnergy, PlayTime, SellItem}) {
        EXPECT_EQ(Look(type), eStateList::Complete);
        EXPECT_TRUE(Claim(type));
        EXPECT_EQ(Look(type), eStateList::Disable);
        // Asks for the reward again without going through the disabled button. The totals below
        // would be too high if this paid a second time.
        Row(type).GetReward();
    }

    RestartOnBoard();
    const UserData& user = *Player().UserData;
    EXPECT_EQ(user.Gold(), before.Gold + Pay(SellItem));
    EXPECT_EQ(user.Jewel(), before.Jewel + Pay(QuestComplete));
    EXPECT_EQ(user.Energy(), before.Energy + Pay(PlayTime));
    EXPECT_EQ(user.CookBoost(), before.CookBoost + Pay(UseCooker));
    EXPECT_EQ(Player().RewardList->GetCurrentItemCount(), Pay(UseEnergy));
    Open();
    EXPECT_EQ(Look(SellItem), eStateList::Disable);
}

TEST_F(DailyMissionsTest, ClaimableRowsLeadAndRewardedOnesTrail) {
    StartAtWave(kMissionWave);
    Finish(UseEnergy);
    Open();
    EXPECT_EQ(Row(UseEnergy).GetNode().SiblingIndex(), 0);
    Claim(UseEnergy);
    // Sibling indices start at 0, so the last of N once-only rows sits at N - 1.
    EXPECT_EQ(Row(UseEnergy).GetNode().SiblingIndex(), Metadata::DailyQuest.GetOnceTypeCount() - 1);
    Close();
    EXPECT_FALSE(HasRedDot());
}

TEST_F(DailyMissionsTest, TheRepeatMissionNeverRunsOutOfFlightsAndEarnsTheBonusOnce) {
    StartAtWave(kMissionWave);
    Open();
    const int energy = Player().UserData->Energy();
    constexpr int kRounds = 8;
    for (int round = 0; round < kRounds; ++round) {
        Finish(Merge);
        EXPECT_TRUE(Claim(Merge)) << round;
        // Finish added 1000, yet the claim leaves 0: any surplus is dropped, not carried into the
        // next round.
        EXPECT_EQ(Count(Merge), 0);
    }
    EXPECT_EQ(Player().UserData->Energy(), energy + kRounds * Pay(Merge));
    EXPECT_FALSE(Play().Find("DailyQuestPopup/Bars/Top"));

    EXPECT_EQ(Popup()._rewardButtonGroup->GetCurrentState(), eStateList::Complete);
    // The second tap must add nothing, hence the single item expected in the reward list.
    Play().Tap("Bonus/Prize");
    Play().Tap("Bonus/Prize");
    EXPECT_EQ(Popup()._rewardButtonGroup->GetCurrentState(), eStateList::Disable);
    EXPECT_EQ(Player().RewardList->GetCurrentItemCount(), 1);
    EXPECT_EQ(Player().RewardList->GetFrontItemIndex(), GameDefine::daily_task_bonus_reward_item);
}

TEST_F(DailyMissionsTest, MidnightStartsTheOpenPageOverOnce) {
    // Set before the start, so that the board comes up 30 seconds before midnight. The page and
    // the claim take about 2 seconds and the wait 31, which ends some 3 seconds into the new day,
    // where the timer reads "23h 59m".
    options_.now = DateTime(2027, 1, 4, 23, 59, 30);
    StartAtWave(kMissionWave);
    Finish(SellItem);
    Finish(UseCooker);
    Open();
    Claim(SellItem);

    Play().Wait(31);
    EXPECT_EQ(Look(SellItem), eStateList::Normal);
    EXPECT_EQ(Look(UseCooker), eStateList::Normal);
    EXPECT_EQ(Popup()._timerText->GetText(), "23h 59m");
    EXPECT_TRUE(HasRedDot());

    // Progress made after midnight shows whether the reset runs again: a second one, during the
    // wait or at the restart, would put this 1 back to 0.
    Missions().AddMissoinCount(SellItem, 1);
    Play().Wait(5);
    RestartOnBoard();
    EXPECT_EQ(Count(SellItem), 1);
}

TEST_F(DailyMissionsTest, WakingAfterMidnightStartsTheMissionsOver) {
    StartAtWave(kMissionWave);
    Finish(SellItem);
    Play().SetFocus(false);
    // The day passes while the game is out of focus, so the change of date has to be noticed on
    // return.
    Play().Skip(TimeSpan::FromDays(1));
    Play().SetFocus(true);
    Play().Wait(2);
    EXPECT_EQ(Count(SellItem), 0);
}

TEST_F(DailyMissionsTest, AStartOnTheNextDayShowsNothingOfYesterday) {
    StartAtWave(kMissionWave);
    Finish(SellItem);
    Finish(UseCooker);
    Open();
    Claim(SellItem);

    // Here the day passes between two runs. One mission was claimed and one left claimable, so
    // both kinds of leftover state have to be cleared.
    RestartOnBoard(TimeSpan::FromDays(1));
    EXPECT_FALSE(HasRedDot());
    Open();
    EXPECT_EQ(Look(SellItem), eStateList::Normal);
    EXPECT_EQ(Look(UseCooker), eStateList::Normal);
}

TEST_F(DailyMissionsTest, TheCountdownShowsItsTwoLargestUnits) {
    struct Case {
        double secondsLeft;
        const char* text;
        double tick;
    };
    WaitForSave(Play());
    Text& label = Node::Create("Label").Add<Text>();
    // 3550 seconds are 59 minutes and 10 seconds. The expected tick is 10 while minutes are the
    // smallest unit shown and 1 once seconds are. With -1 the given midnight has passed, and the
    // label counts to the next one by the clock, here just after 10:00; adding a day to the old
    // time would give "23h 59m".
    for (const Case& expected :
         {Case{5.5 * 3600, "5h 30m", 10}, {3550, "59m 10s", 1}, {40, "40s", 1}, {-1, "13h 59m", 10}}) {
        DateTime midnight = DateTime::Now().AddSeconds(expected.secondsLeft);
        EXPECT_EQ(MidnightCountdown::Show(label, midnight), expected.tick);
        EXPECT_EQ(label.GetText(), expected.text);
    }
}

TEST_F(DailyMissionsTest, ASecondSetUpDoublesNeitherRowsNorPay) {
    StartAtWave(kMissionWave);
    // Repeats the popup's set-up. Rows built twice would break the size check, and a button wired
    // twice could pay twice.
    CommonUIHelper::Instance()->InitDailyMissionPopup();
    Finish(SellItem);
    const auto gold = Player().UserData->Gold();
    Open();
    EXPECT_EQ(Popup().GetNode().GetComponentsInChildren<DailyMissionItem>().size(),
              Missions().DailyQuestDataItem->dataList.size());
    EXPECT_TRUE(Claim(SellItem));
    EXPECT_EQ(Player().UserData->Gold(), gold + Pay(SellItem));
}

}  // namespace
}  // namespace game
