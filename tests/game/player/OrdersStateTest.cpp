/*
 * Runs orders from claim to next wave on the real tables. A claim takes the items from the board
 * and the inventory and pays the gold, the order's card goes once every item has arrived, and
 * finished waves make room for new orders. The tests call the quest data directly, hear about card
 * removals through an event, and restart the player to see what was kept.
 */
#include "tests/game/player/PlayerFixture.h"

namespace game {
namespace {

class OrdersStateTest : public PlayerFixture {
protected:
    /// Needs a strawberry and the fruit above it.
    static constexpr int kTwoItemOrder = 4;
    static constexpr int kThirdFruit = 101003;

    // The starting items go first, so only what a test places can pay for an order. Orders whose
    // card is removed are recorded in sequence.
    OrdersStateTest() {
        ClearBoard();
        EventDelegateManager::Instance()->OnEventQuest_DestroyQuestLarge.Add(
            &receiver_, [this](int order) { removedCards_.push_back(order); });
    }
    static UserData_Quest& Orders() { return *Player().Quest; }
    static bool Claim(int order) { return Orders().CompleteQuest(order, nullptr, nullptr); }

    Object receiver_;
    std::vector<int> removedCards_;
};

// Two strawberries and one third fruit cover an order that needs one of each, so one strawberry
// must remain. Two items fly, so the first arrival leaves the card in place and the second removes
// it.
TEST_F(OrdersStateTest, AClaimTakesFromBoardAndInventoryAndWaitsForEveryFlight) {
    ShowOrders(4, {kTwoItemOrder}, {5, 6});
    Place(0, kStrawberry);
    Place(1, kStrawberry);
    Place(2, kThirdFruit);
    Board().MoveItemToInventory_byKey(2, false);
    ASSERT_TRUE(Claim(kTwoItemOrder));
    Orders().CheckQuestItemMoveDone(kTwoItemOrder);
    Frame();
    EXPECT_THAT(removedCards_, IsEmpty());
    Orders().CheckQuestItemMoveDone(kTwoItemOrder);
    EXPECT_THAT(removedCards_, ElementsAre(kTwoItemOrder));

    Restart();
    EXPECT_EQ(Board().GetExistQuestItemCount(kStrawberry), 1);
    EXPECT_EQ(Board().GetExistQuestItemCount(kThirdFruit), 0);
    EXPECT_EQ(User().Gold(), Metadata::IngameQuest.GetInfo(kTwoItemOrder)->reward_gold);
    EXPECT_THAT(Orders().GetOnlyShowingQuestIndex(), ElementsAre(5));
    EXPECT_EQ(Orders().GetQuestWaveCompleteIndex(), 3);
}

TEST_F(OrdersStateTest, AClaimWithItemsMissingChangesNothing) {
    ShowOrders(4, {kTwoItemOrder});
    Place(0, kStrawberry);
    // A dusty item does not count towards an order, so the fruit is missing although it lies on
    // the board.
    Place(1, kThirdFruit).IsDust = true;
    EXPECT_FALSE(Claim(kTwoItemOrder));
    // Order 1 could be paid with the strawberry, but it is not among the shown orders.
    EXPECT_FALSE(Claim(1));
    EXPECT_FALSE(board_->isBlocked);
    EXPECT_FALSE(Slot(0).IsEmpty());
    EXPECT_EQ(User().Gold(), 0);
}

TEST_F(OrdersStateTest, AnItemStillInFlightCountsAsArrived) {
    Place(0, kStrawberry);
    // Without a view the fake board refuses the flight, so no arrival is ever reported for this
    // item. The claim must still finish by itself within the next frames.
    board_->slotsWithoutView = {0};
    ASSERT_TRUE(Claim(1));
    EXPECT_THAT(removedCards_, IsEmpty());
    PlayFor(2);
    EXPECT_THAT(removedCards_, ElementsAre(1));
}

TEST_F(OrdersStateTest, AWaveFinishedJustBeforeQuittingGoesOnUnlessItsRewardIsDue) {
    Place(0, kStrawberry);
    ASSERT_TRUE(Claim(1));
    Restart();
    // A wave with an unclaimed reward must hold the player back; once the reward list is empty,
    // the same check moves on to order 2.
    Metadata::IngameQuestWave.infos.At(1).reward_items = {kChest};
    Orders().CheckNewQuestData();
    EXPECT_EQ(Orders().GetCurrentQuestWaveIndex(), 1);
    Metadata::IngameQuestWave.infos.At(1).reward_items.clear();
    Orders().CheckNewQuestData();
    EXPECT_THAT(Orders().GetOnlyShowingQuestIndex(), ElementsAre(2));
}

TEST_F(OrdersStateTest, TheWavesRunToTheEndOfTheTableAndOpenTheShopOnTheWay) {
    while (!Orders().GetAllRemainQuestIndex().empty()) {
        const int wave = Orders().GetCurrentQuestWaveIndex();
        EXPECT_EQ(Player().Shop->GetDailyFreeItemIndex(1) != -1, wave >= GameDefine::open_questwave_shop);
        Orders().QuestClear_Cheat();
        // Clearing the orders may leave the wave where it was, and without this step the loop
        // would never end.
        if (Orders().GetCurrentQuestWaveIndex() == wave) Orders().SetNextQuestWave();
    }
    EXPECT_EQ(Orders().GetCurrentQuestCompleteCount(), Metadata::IngameQuest.infos.Count());
    const int lastWave = Orders().GetCurrentQuestWaveIndex();
    Restart();
    Orders().CheckNewQuestData();
    EXPECT_EQ(Orders().GetCurrentQuestWaveIndex(), lastWave);
}

}  // namespace
}  // namespace game
