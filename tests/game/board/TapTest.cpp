/*
 * Checks what a tap does to each kind of item: generators, disposables, chests, rewards, time
 * skips and cooking tools. The first tap selects and the next one uses the item; Use does both,
 * while TapCell and Tap are single taps. Tests set charges and rests in the records, tap, and
 * compare the board, the save and the player's balances. Where a test depends on items still in
 * flight, it taps without settling.
 */
#include "tests/game/board/BoardTest.h"

namespace game {
namespace {

using testing::Contains;
using testing::ElementsAre;

class TapTest : public BoardTest {
protected:
    static UserData& User() { return *Player().UserData; }
};

TEST_F(TapTest, AGeneratorFillsTheNearestCellsForOneEnergyEach) {
    StartWith({{31, kTrolley}, {23, kTopFruit}});
    const int energy = User().Energy(), charges = Record(31).RechargeRemainCount;
    // Selects the trolley and nothing more, so the board still holds two items.
    TapCell(31);
    EXPECT_EQ(Items().size(), 2);
    // An empty cell does not take the selection.
    TapCell(0);
    // Faster than the items fly.
    for (int tap = 0; tap < 3; ++tap) Play().Tap(Cell(31).GetNode());
    // Three quick taps must claim three different cells. Around slot 31 the order is 23, 24, 25,
    // 30; slot 23 is taken, so the coffees land in the other three.
    Settle();
    EXPECT_EQ(Record(31).RechargeRemainCount, charges - 3);
    ExpectSavedBoard({{23, kTopFruit}, {24, kCoffee1}, {25, kCoffee1}, {30, kCoffee1}, {31, kTrolley}});
    EXPECT_EQ(User().Energy(), energy - 3);
}

TEST_F(TapTest, OneTapAfterAMoveUsesTheItemAndStartingGeneratorsCountTheirSequence) {
    StartWith({{31, kBasket}});
    DragItem(31, 0);
    // The drag has left the basket selected, so a single tap is enough here.
    TapCell(0);
    ExpectSavedBoard({{0, kBasket}, {1, kFruit1}});
    EXPECT_EQ(Player().Board->FruitBasketFixedGenerateCount(), 1);
}

TEST_F(TapTest, ExtraChargesGoFirstAndTheLastRegularOneStartsTheRest) {
    StartWith({{0, kTrolley}});
    // One extra and one regular charge. The first use takes the extra one, costs no energy and
    // starts no rest, which the -1 shows.
    Record(0).ExtraRechargeCount = Record(0).RechargeRemainCount = 1;
    const int energy = User().Energy();
    Use(0);
    EXPECT_EQ(User().Energy(), energy);
    EXPECT_EQ(Record(0).RechargeCooltimeTicks, -1);

    TapCell(0);
    // Listening starts after the last regular charge is spent, so the sounds come from the tap on
    // the empty trolley alone. That tap costs no energy and makes no item.
    Listen();
    TapCell(0);
    EXPECT_THAT(sounds_, Contains("generator_fail"));
    EXPECT_EQ(User().Energy(), energy - 1);
    ExpectSavedBoard({{0, kTrolley}, {1, kCoffee1}, {7, kCoffee1}});
    EXPECT_NE(Record(0).RechargeCooltimeTicks, -1);
}

TEST_F(TapTest, OnlyGeneratorsSoundAndOneWithNothingLeftRestartsTheMergeSoundAsWell) {
    StartWith({{0, kTrolley},
               {6, kBasket},
               {14, kFruitCrate},
               {15, kOpenChest},
               {42, kTrolley},
               {20, kFruit1},
               {21, kFruit1},
               {22, kFruit2},
               {23, kFruit3}},
              [] {
                  // Both generators are at rest, so the taps on slots 0 and 6 below have nothing
                  // to give.
                  Exhaust(0, 1000);
                  Exhaust(6, 1000);
                  Record(14).DisposeRemainCount = Record(15).ChestRemainCount = 3;
              });
    // The basket still has items of its starting sequence to come, and a resting one must hold
    // them back as well.
    ASSERT_TRUE(Player().Board->ShouldGenerateFixedItem(kBasket));
    Listen();
    for (const int slot : {14, 15, 42}) Use(slot);
    // The crate and the chest make no sound; the single entry belongs to the trolley in slot 42.
    EXPECT_THAT(sounds_, ElementsAre("generator_success"));

    sounds_.clear();
    // Each merge climbs one chain, but a tap on a generator comes between.
    DragItem(20, 21);
    Use(0);
    DragItem(22, 21);
    Use(6);
    // The three merges raise slot 21 from the first fruit to the fourth. After a tap on a
    // generator the merge sound is back at merge1.
    DragItem(23, 21);
    EXPECT_THAT(sounds_, ElementsAre("merge1", "generator_success", "generator_fail", "merge1", "generator_success",
                                     "generator_fail", "merge1"));
    EXPECT_EQ(Record(21).ItemIndex, kFruit4);
    // Where the two would have put an item.
    EXPECT_TRUE(Record(1).IsEmpty());
    EXPECT_TRUE(Record(5).IsEmpty());
}

TEST_F(TapTest, AFullBoardCostsNothingAndTheFarthestCellIsFound) {
    StartWith(FullBoardWith({{0, kTrolley}, {61, kFruit1}, {62, kFruit1}}));
    const int energy = User().Energy();
    Use(0);
    ExpectToast("toast_message_full_board");
    EXPECT_EQ(User().Energy(), energy);

    // Frees slot 62, the corner opposite the trolley. It is the only empty cell, so the next
    // coffee has to go there.
    DragItem(62, 61);
    Use(0);
    ExpectBoard(FullBoardWith({{0, kTrolley}, {61, kFruit2}, {62, kCoffee1}}));
}

TEST_F(TapTest, NothingIsMadeWithoutEnergyOrFromABubble) {
    const Layout items{{0, kTrolley}, {1, kFruitCrate}, {2, kOpenChest}};
    // The chest would need no energy, so its bubble is what holds it back. The crate and the
    // trolley are stopped by the lack of energy.
    StartWith(items, [] { PutInBubble(2); });
    User().userDataItem->Energy = 0;
    Use(2);
    Use(1);
    ExpectToast("toast_message_not_enough_energy");
    Use(0);
    ExpectBoard(items);
}

TEST_F(TapTest, ASelfProducerFillsOnlyTheCellsAroundIt) {
    // A corner has three neighbours, so three of the four charges come out at once and the last
    // has to wait. Moving the honey out of slot 8 makes room for it.
    StartWith({{0, kBeehive}}, [] { Record(0).SelfRechargeRemainCount = 4; });
    ExpectBoard({{0, kBeehive}, {1, kHoney1}, {7, kHoney1}, {8, kHoney1}});
    DragItem(8, 30);
    Settle();
    ExpectSavedBoard({{0, kBeehive}, {1, kHoney1}, {7, kHoney1}, {8, kHoney1}, {30, kHoney1}});
}

TEST_F(TapTest, ADisposableBreaksAtItsLastUseAndMayLeaveAnItem) {
    StartWith({{0, kCoinBank}, {62, kFruitCrate}}, [] {
        Record(0).DisposeRemainCount = 2;
        Record(62).DisposeRemainCount = 1;
    });
    Use(0);
    // The bank's second and last use. Its two products lie in slots 1 and 7, and it leaves coins
    // in its own cell.
    TapCell(0);
    const std::string crate = Metadata::IngameItem.GetInfo(kFruitCrate)->Name();
    TapCell(62);
    // One tap selects the crate and shows its name. The second is its last use, after which the
    // name must be gone.
    EXPECT_TRUE(Play().Shows(crate));
    TapCell(62);
    EXPECT_FALSE(Play().Shows(crate));
    // Which items come out is not fixed, so the expected board repeats the recorded ones, and
    // their categories are checked separately.
    ExpectSavedBoard({{0, kCoins}, {1, Record(1).ItemIndex}, {7, Record(7).ItemIndex}, {54, Record(54).ItemIndex}});
    EXPECT_EQ(Record(1).Category, "GOLD");
    EXPECT_EQ(Record(54).Category, "FRUIT");
}

TEST_F(TapTest, OnAFullBoardOnlyALastItemThatLeavesNothingComesOut) {
    StartWith(FullBoardWith({{0, kCoinBank}, {1, kFruitCrate}, {2, kOpenChest}, {3, kOpenChest}}),
              [] { Record(0).DisposeRemainCount = Record(1).DisposeRemainCount = Record(2).ChestRemainCount = 1; });
    for (const int slot : {0, 1, 2, 3}) Use(slot);
    EXPECT_EQ(Record(1).Category, "FRUIT");
    EXPECT_EQ(Record(2).Category, "ENERGY");
    ExpectSavedBoard(
        FullBoardWith({{0, kCoinBank}, {1, Record(1).ItemIndex}, {2, Record(2).ItemIndex}, {3, kOpenChest}}));
}

TEST_F(TapTest, ChestsOpenOneAtATimeAndGiveTheirItemsOneByOne) {
    StartWith({{0, kSlowChest}, {62, kSlowChest}});
    const int contents = Record(0).ChestRemainCount;
    Use(0);
    // While the first chest is opening the second is refused, and its open time stays at -1.
    Use(62);
    ExpectToast("toast_message_already_unlock_chest_exist");
    EXPECT_EQ(Record(62).ChestOpenTimeTicks, -1);
    // An opening chest gives nothing yet, so the board still holds just the two chests.
    Use(0);
    EXPECT_EQ(Items().size(), 2);

    RestartOnBoard(TimeSpan::FromMinutes(6));
    // One tap more than the chest has items, because the first one only selects it after the
    // restart. The other chest makes the total contents + 1.
    for (int tap = 0; tap <= contents; ++tap) TapCell(0);
    EXPECT_TRUE(Record(0).IsEmpty());
    EXPECT_EQ(Items().size(), contents + 1);
    ExpectSavedBoard(Items());
}

TEST_F(TapTest, TapRewardsPayAndAreSaved) {
    StartWith({{0, kJewel}, {1, kEnergy}, {2, kInfiniteEnergy}, {3, kCoins}});
    const int jewels = User().Jewel(), energy = User().Energy(), gold = User().Gold();
    for (const int slot : {0, 1, 2, 3}) Use(slot);
    // Time for the rewards to be paid before the balances are compared.
    Play().Wait(1);
    ExpectSavedBoard({});
    EXPECT_EQ(User().Jewel(), jewels + 3);
    EXPECT_EQ(User().Energy(), energy + 6);
    EXPECT_EQ(User().Gold(), gold + 8);
    EXPECT_GT(User().GetRemainInfiniteEnergySeconds(), 0);
}

TEST_F(TapTest, ATimeSkipReachesEveryRestingGeneratorEvenInABox) {
    StartWith({{0, kRestSkip}, {1, kTrolley}, {2, kTrolley}, {14, kTrolley}}, [] {
        Exhaust(1, 1000);
        Exhaust(2, 5000);
        Exhaust(14, 1000);
        Record(14).IsBox = true;
    });
    // Read before the skip, which changes the record. The skip takes 1800 seconds off: that ends
    // the two rests of 1000 seconds and leaves 3200 of the 5000.
    const std::int64_t longRest = Record(2).RechargeCooltimeTicks;
    Use(0);
    ExpectSavedBoard({{1, kTrolley}, {2, kTrolley}, {14, kTrolley}});
    EXPECT_EQ(Record(1).RechargeCooltimeTicks, -1);
    EXPECT_EQ(Record(14).RechargeCooltimeTicks, -1);
    EXPECT_EQ(Record(2).RechargeCooltimeTicks, DateTime(longRest).AddSeconds(-1800).Ticks());
}

TEST_F(TapTest, AToolHandsOutItsDishOnlyOnceItIsDone) {
    StartWith({{0, kBlender}, {1, kFruit2}, {30, kCookSkip}});
    DragItem(1, 0);
    Player().Cooker->StartCook_byKey(Record(0).UID);
    // The tool is still cooking, so this tap must give nothing. Slot 1 has been empty since the
    // fruit went into the blender.
    TapCell(0);
    EXPECT_TRUE(Record(1).IsEmpty());

    Use(30);
    EXPECT_EQ(Board().GetSlotColorType(0), SlotColor::CookDone);
    Use(0);
    ExpectSavedBoard({{0, kBlender}, {1, kSmoothie}});
    // Taking the dish also removes the tool's cooking entry, so the UID finds nothing any more.
    EXPECT_FALSE(Player().Cooker->GetCookerItemByUID(Record(0).UID));
}

TEST_F(TapTest, ClosingTheBoardDuringAFlightFreesNoCell) {
    StartWith({{0, kTrolley}});
    TapCell(0);
    // Not settled on purpose: the first coffee is still flying to slot 1 when the board closes. It
    // must keep that cell, so the next one goes to slot 7.
    Play().Tap(Cell(0).GetNode());
    Board().CloseBoard();
    Board().OpenBoard();
    TapCell(0);
    ExpectBoard({{0, kTrolley}, {1, kCoffee1}, {7, kCoffee1}});
}

TEST_F(TapTest, AnOrderTakesAnItemThatIsStillInFlight) {
    constexpr int kOrder = 5;
    StartWith({{0, kBasket}, {30, kFruit3}}, [] { SetOrders(5, {kOrder}); });
    TapCell(0);
    Play().Tap(Cell(0).GetNode());
    // The first fruit is recorded in slot 1 but has not landed. With the third fruit in slot 30 it
    // completes the order, which must take both.
    ASSERT_TRUE(Cell(1).IsBusy());
    ASSERT_TRUE(Player().Quest->CompleteQuest(kOrder, Cell(5).GetNode(), Cell(6).GetNode()));
    // The board is blocked while the order is handed in, so its content is compared after the
    // block has gone.
    EXPECT_TRUE(Play().WaitUntil([] { return !Board().m_pBoardBlock->ActiveSelf(); }, 5));
    ExpectBoard({{0, kBasket}});
}

TEST_F(TapTest, ACurvedFlightEndsWithTheItemAtRestInItsCell) {
    StartWith({{40, kFruit1}});
    // The view is taken out of its cell and sent back from slot 0, with slot 40 as its goal. After
    // five frames it must still be under way.
    Cell(40).ReleaseItem()->SetCreatedMoving(Cell(0).Position(), Cell(40).Position(), Cell(40).GetNode());
    Play().RunFrames(5);
    EXPECT_TRUE(Cell(40).IsBusy());
    Settle();
    ExpectBoard({{40, kFruit1}});
}

}  // namespace
}  // namespace game
