/*
 * Checks what the board suggests to a player who does nothing: a wiggling pair, or a hand that
 * points at cells. Some tests wait out the hint interval and watch the animators and the hand.
 * Others skip the wait and ask the board for its pair, or call the plain search directly. Between
 * them they settle which items may be paired, and that cooking is suggested before merging.
 */
#include "engine/animation/Animator.h"
#include "game/board/ItemAnimKey.h"
#include "game/data/GameDefine.h"
#include "game/ui/CommonUIHelper.h"
#include "game/ui/UIManager.h"
#include "tests/game/board/BoardTest.h"

namespace game {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class HintTest : public BoardTest {
protected:
    void Idle() { Play().Wait(GameDefine::ingametimehint_interval); }

    static Node& Hand() { return UIManager::Instance()->_regularHintHand->GetNode(); }

    /// Whether the hand comes by this cell within one round.
    bool HandVisits(int slot) {
        // The hand keeps moving, so its position is polled for up to three seconds. A hidden hand
        // does not count, even if its node lies within 30 units of the cell.
        return Play().WaitUntil(
            [&] { return Hand().ActiveSelf() && glm::distance(Hand().Position(), Cell(slot).Position()) < 30; }, 3);
    }

    static std::vector<int> WigglingSlots() {
        std::vector<int> slots;
        for (const auto& [slot, item] : Items()) {
            // The view can be null while the record already names an item, so it is checked before
            // its animator is read.
            const Ref<Item> view = Cell(slot).FindChildItem();
            if (view && view->_itemAnimator->CurrentState() == ItemAnimKey::Hint) slots.push_back(slot);
        }
        return slots;
    }

    static std::pair<int, int> BestPair() {
        // The search spares items that orders want, so that list is brought up to date first; the
        // tests change the board between calls.
        Board().RefineQuestItemList();
        const auto [one, two] = Board().GetMergables();
        // The first slot is the item to drag and the second its target, so a dusty item can stand
        // only second. A pair of -1 means that nothing was found.
        return one ? std::pair(one->SlotIndex(), two->SlotIndex()) : std::pair(-1, -1);
    }
};

TEST_F(HintTest, AnIdlePlayerIsShownAPairUntilTheNextTouch) {
    // Two pairs could be merged, but one is hinted at a time. Slots 21 and 27 are the two ends of
    // a row, too far apart for one hand position to count as a visit to both.
    StartWith({{0, kDrink1}, {1, kDrink1}, {21, kFruit1}, {27, kFruit1}});
    EXPECT_THAT(WigglingSlots(), IsEmpty());
    Idle();
    EXPECT_THAT(WigglingSlots(), ElementsAre(21, 27));
    EXPECT_TRUE(HandVisits(21));
    EXPECT_TRUE(HandVisits(27));

    TapCell(0);
    EXPECT_THAT(WigglingSlots(), IsEmpty());
    EXPECT_FALSE(Hand().ActiveSelf());
}

TEST_F(HintTest, WithoutAPairTheHandTapsTheBestRestedGenerator) {
    // No two items are alike, so there is nothing to merge. The highest basket, in slot 20, is
    // resting, which leaves the one in slot 10 as the best choice.
    StartWith({{0, kBasket}, {10, kBasket + 1}, {20, kBasket + 2}, {30, kTrolley}}, [] { Exhaust(20, 1000); });
    Idle();
    EXPECT_TRUE(HandVisits(10));
}

TEST_F(HintTest, CookingComesBeforeMergingAndSkipsWhatIsInTheTool) {
    // The two drinks could be merged, yet the hand must go to the fruit that the ordered dish
    // needs.
    StartWith({{0, kBlender}, {6, kFruit3}, {56, kDrink1}, {57, kDrink1}}, [] { SetOrders(21, {21}); });
    EXPECT_TRUE(Cell(0).FindChildItem()->IsCookHintSet());
    EXPECT_EQ(Board().GetSlotColorType(6), SlotColor::Ingredient);
    Idle();
    EXPECT_TRUE(HandVisits(6));
    EXPECT_THAT(WigglingSlots(), IsEmpty());

    // Once the fruit is in the blender, the hand moves on to the next ingredient: it visits a
    // drink in slot 56 and then the tool in slot 0.
    DragItem(6, 0);
    Idle();
    EXPECT_TRUE(HandVisits(56));
    EXPECT_TRUE(HandVisits(0));
}

TEST_F(HintTest, HintsWaitForTheLastPopupToClose) {
    StartWith({{0, kFruit1}, {1, kFruit1}});
    CommonUIHelper::Instance()->OpenCommonPopup(CommonPopupType::OneButton, "button_close", "button_close",
                                                "button_confirm", "", false);
    Idle();
    EXPECT_THAT(WigglingSlots(), IsEmpty());
    Play().TapText(Localization::Get("button_confirm"));
    Settle();
    // The hint needs another whole interval after the popup has closed.
    Idle();
    EXPECT_THAT(WigglingSlots(), ElementsAre(0, 1));
}

TEST_F(HintTest, ThePairSparesOrderItemsAndLoadedToolsAndPrefersDust) {
    // The order wants a third fruit and a first one.
    StartWith({{0, kFruit1}, {1, kFruit1}, {2, kBlender}, {3, kBlender}, {4, kFruit2}, {7, kCoffee1}, {8, kCoffee1}},
              [] { SetOrders(5, {5}); });
    // The two first fruits are passed over, because merging them would leave none for the order.
    EXPECT_EQ(BestPair(), std::pair(2, 3));
    // A loaded tool is no longer offered, so the blenders drop out and the coffees are next.
    DragItem(4, 3);
    EXPECT_EQ(BestPair(), std::pair(7, 8));
    Record(7).IsDust = true;
    // The clean item is dragged onto the dusty one, which turns the pair round. With dust on both
    // there is no pair left.
    EXPECT_EQ(BestPair(), std::pair(8, 7));
    Record(8).IsDust = true;
    EXPECT_EQ(BestPair(), std::pair(-1, -1));

    // A third first fruit makes two of them spare: 3 - 2 still leaves the one that the order
    // wants.
    Board().PlaceNewItem(kFruit1, {}, Cell(20));
    Settle();
    EXPECT_EQ(BestPair(), std::pair(0, 1));
}

TEST_F(HintTest, NoPairTakesAnItemUnderABoxOrALock) {
    StartWith({{0, kFruit1}, {25, kFruit1}, {32, kDrink1}, {33, kDrink1}}, [] {
        Record(25).IsBox = true;
        Record(32).IsLock = true;
    });
    EXPECT_EQ(BestPair(), std::pair(-1, -1));
    Board().CalculateMergeAbleTwoObject();
    // The wiggle is read from the animators, which get two frames to take up a new state.
    Play().RunFrames(2);
    EXPECT_THAT(WigglingSlots(), IsEmpty());

    Cell(25).SetBoxFalse();
    EXPECT_EQ(BestPair(), std::pair(0, 25));
    // Merging at slot 0 uses up the fruits and leaves the drink in slot 32 locked, so no pair
    // remains until that lock goes.
    DragItem(25, 0);
    EXPECT_EQ(BestPair(), std::pair(-1, -1));
    Cell(32).SetLockFalse();
    EXPECT_EQ(BestPair(), std::pair(32, 33));
}

TEST_F(HintTest, ThePlainSearchTakesDustFirstAndNeverTwoDustyItems) {
    StartWith({{0, kDrink1}, {1, kDrink1}, {10, kFruit1}, {11, kFruit1}, {20, kCoffee1}, {21, kCoffee1}});
    // Leaves one pair of each kind: the drinks are clean, the fruits are both dusty, and of the
    // coffees only slot 21 is. The mixed pair must win.
    for (const int slot : {10, 11, 21}) Record(slot).IsDust = true;
    Board().CalculateMergeAbleTwoObject();
    Play().RunFrames(2);
    EXPECT_THAT(WigglingSlots(), ElementsAre(20, 21));
}

}  // namespace
}  // namespace game
