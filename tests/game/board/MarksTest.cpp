/*
 * Checks what the views show about the state of the board: ticks and colours for orders, lock
 * marks, and the animations of dropped and merged items. Most tests prepare the records, act, and
 * compare cells and item views with them. Two others check positions and slots that the top layer
 * and the tutorial rely on.
 */
#include "engine/animation/Animator.h"
#include "game/board/ItemAnimKey.h"
#include "game/board/effects/StopActionHandler.h"
#include "tests/game/board/BoardTest.h"

namespace game {
namespace {

using MarksTest = BoardTest;

TEST_F(MarksTest, OrderItemsAreTickedAndBrightenWhenTheOrderIsComplete) {
    StartWith({{0, kFruit3}, {1, kDrink1}, {2, kFruit1}, {62, kBasket}}, [] {
        // Order 5 wants a third fruit and a first one. The first fruit in slot 2 is in a bubble
        // and does not count, so the order is half complete and only slot 0 has a tick.
        SetOrders(5, {5});
        PutInBubble(2);
    });
    EXPECT_EQ(Board().GetSlotColorType(0), SlotColor::HalfClearQuest);
    for (const int slot : {0, 1, 2}) EXPECT_EQ(Cell(slot).FindChildItem()->_slotCheck->ActiveSelf(), slot == 0);
    // The basket in the last corner puts a first fruit into slot 54, the nearest free cell,
    // diagonally next to it. That completes the order.
    Use(62);
    EXPECT_EQ(Board().GetSlotColorType(0), SlotColor::ClearQuest);
    EXPECT_TRUE(Cell(54).FindChildItem()->_slotCheck->ActiveSelf());
}

TEST_F(MarksTest, ALevelOpensItsOwnCellsAndTakesTheirMark) {
    EnterGameAsRegular(Play(), [] { Player().UserData->userDataItem->Level = 4; });
    const Ref<Node> marks = Play().Find("TopLayer_LockMark");
    const int before = marks->ChildCount();
    ASSERT_TRUE(Cell(56).IsLock());

    // Adds the experience that level 4 asks for. The level gained opens slot 56, while slot 7
    // stays locked, so exactly one mark disappears.
    Player().UserData->AddExp(Metadata::UserLevel.infos.At(4).need_exp);
    Settle();
    EXPECT_FALSE(Cell(56).IsLock());
    EXPECT_TRUE(Cell(7).IsLock());
    EXPECT_EQ(marks->ChildCount(), before - 1);
    // Opening breaks nothing.
    EXPECT_THAT(Board().GetNode().GetComponentsInChildren<StopActionHandler>(true), testing::IsEmpty());
    ExpectSavedBoard(Items());
}

TEST_F(MarksTest, AnItemSelectedByADropBouncesWhileItSlidesHome) {
    StartWith({{0, kFruit1}, {1, kDrink1}});
    struct Drop {
        const char* what;
        int from, to;
    };
    // The steps build on each other: the fruit goes from 0 to 5, trades places with the drink in
    // 1, and is then dropped where it started.
    for (const auto& [what, from, to] : {Drop{"a move", 0, 5}, Drop{"a swap", 5, 1}, Drop{"a drop back", 1, 1}}) {
        SCOPED_TRACE(what);
        Play().Press(Cell(from).Position());
        // The detour over slot 30 makes a real drag of the last case too, whose start and end are
        // the same cell.
        Play().MoveTo(Cell(30).Position());
        Play().MoveTo(Cell(to).Position());
        Play().Release();
        const Ref<Item> dropped = Cell(to).FindChildItem();
        // These checks must come before Settle, while the item is still sliding.
        ASSERT_TRUE(dropped->GetProcess());
        EXPECT_TRUE(dropped->IsSelected());
        EXPECT_THAT(dropped->_itemAnimator->CurrentState(), testing::StrEq(ItemAnimKey::Select));
        Settle();
    }
    ExpectBoard({{1, kFruit1}, {5, kDrink1}});
}

// The selection pass plays the select animation on what it selects, and a merge's result is no exception: its bounce
// follows the pop, which it would otherwise cut short.
TEST_F(MarksTest, AMergesResultPopsAndThenBouncesAsItIsSelected) {
    StartWith({{0, kFruit1}, {1, kFruit1}});
    // Dragged without settling, because the merge animation has to be seen before the select
    // animation replaces it.
    Play().Drag(Cell(0).GetNode(), Cell(1).GetNode());
    const Ref<Item> result = Cell(1).FindChildItem();
    EXPECT_TRUE(result->IsSelected());
    EXPECT_THAT(result->_itemAnimator->CurrentState(), testing::StrEq(ItemAnimKey::Merge));
    EXPECT_TRUE(Play().WaitUntil([&] { return result->_itemAnimator->CurrentState() == ItemAnimKey::Select; }, 1));
    Settle();
    ExpectBoard({{1, kFruit2}});
}

TEST_F(MarksTest, TheTopLayerKnowsWhereTheCellsAre) {
    StartWith({});
    const TopLayerManage& top = *DataStack_InGame::Current()->TopLayerManage;
    // Both ends of the first row, the middle of the board and the start of the last row. The top
    // layer's positions are local to its node, so they are transformed before the comparison.
    for (const int slot : {0, 6, 31, 56})
        EXPECT_EQ(top.GetNode().TransformPoint(top.GetPosition_bySlotIndex(slot)), Cell(slot).Position());
}

TEST_F(MarksTest, TutorialStepsPointOnlyAtItemsThatHaveTheirButton) {
    StartWith({{0, kSlowChest}, {1, kTrolley}, {2, kSlowChest}, {3, kOpenChest}, {4, kSlowChest}, {5, kFruit4}}, [] {
        // Slot 0 is passed over for its bubble, slot 2 because it has been opened and slot 3
        // because it holds an open chest. The first chest still to be opened is therefore in slot
        // 4.
        PutInBubble(0);
        Record(2).ChestOpened = true;
    });
    EXPECT_EQ(Board().GetAnyNormalSlotIndex(), 1);
    EXPECT_EQ(Board().GetAnyChestSlotIndex(), 4);
    EXPECT_EQ(Board().GetAnySellableSlotIndex(), 5);
}

}  // namespace
}  // namespace game
