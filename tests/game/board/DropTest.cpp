/*
 * Drags items between cells of a running board and checks what each drop leaves behind: a move, a
 * swap, a merge, a return or the effect of a tool or special item. A test fills chosen slots with
 * StartWith, performs the drags and compares the whole board, often once more after a restart to
 * prove that the result was saved. Slots are numbered row by row, seven to a row, so slot - 7 is
 * the cell above. Drops build on one another, so the order of the drags matters within a test.
 */
#include "game/data/GameDefine.h"
#include "tests/game/board/BoardTest.h"

namespace game {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using DropTest = BoardTest;

TEST_F(DropTest, MovesSwapsAndMerges) {
    StartWith({{0, kFruit1}, {1, kFruit1}, {2, kDrink1}, {3, kTopFruit}, {4, kTopFruit}});
    DragItem(0, 62);
    // Different items trade places, which puts the fruit in slot 2 for the merge below.
    DragItem(1, 2);
    ExpectBoard({{1, kDrink1}, {2, kFruit1}, {3, kTopFruit}, {4, kTopFruit}, {62, kFruit1}});

    // Both items look the same on the board, so the UID is needed to tell a swap from a return.
    const std::string top = Record(3).UID;
    DragItem(3, 4);
    EXPECT_EQ(Record(4).UID, top);

    // A merge leaves the next level in the target cell and selects it.
    DragItem(62, 2);
    EXPECT_TRUE(Cell(2).FindChildItem()->IsSelected());
    ExpectSavedBoard({{1, kDrink1}, {2, kFruit2}, {3, kTopFruit}, {4, kTopFruit}});
}

TEST_F(DropTest, TheItemFollowsTheFingerAndItsPartnerLightsUp) {
    StartWith({{0, kFruit1}, {3, kFruit1}, {10, kDrink1}});
    const Ref<Item> dragged = Cell(0).FindChildItem(), partner = Cell(3).FindChildItem();
    Play().Press(Cell(0).Position());
    // One quick move, which is three cells away before the drag begins.
    Play().MoveTo(Cell(3).Position());
    EXPECT_LT(glm::distance(dragged->GetNode().Position(), Cell(3).Position()), 0.01f);
    EXPECT_TRUE(partner->_mergeAbleEffect->ActiveSelf());

    Play().MoveTo(Cell(10).Position());
    EXPECT_FALSE(partner->_mergeAbleEffect->ActiveSelf());
    // Being under the finger is not enough: a drink is no partner for a fruit.
    EXPECT_FALSE(Cell(10).FindChildItem()->_mergeAbleEffect->ActiveSelf());

    // A little short of the partner still counts.
    Play().MoveTo(Cell(3).Position() - Vec3(80, 0, 0));
    Play().Release();
    Settle();
    ExpectBoard({{3, kFruit2}, {10, kDrink1}});
}

TEST_F(DropTest, AnItemReturnsFromWhereItCannotGo) {
    const Layout items{{31, kFruit1}, {25, kFruit1}, {32, kFruit1}};
    StartWith(items, [] {
        // Both hold the same fruit as slot 31, so the box and the lock alone prevent a merge.
        Record(25).IsBox = true;
        Record(32).IsLock = true;
    });
    DragItem(31, 25);
    DragItem(31, 32);
    // The first drop is off the board, the second still within the item's own cell.
    Play().Drag(Vec2(Cell(31).Position()), Vec2(540, 1900));
    Settle();
    Play().Drag(Vec2(Cell(31).Position()), Vec2(Cell(31).Position()) + Vec2(30, 0));
    Settle();
    ExpectBoard(items);

    // Listening starts here so that the earlier drags leave no sounds in the list.
    Listen();
    DragItem(25, 0);
    EXPECT_THAT(sounds_, ElementsAre("not_available_slot_touch"));
    ExpectBoard(items);
}

TEST_F(DropTest, AMergeClearsDustAndOpensTheFourBoxesBesideIt) {
    // On a new board, slot 32 holds a dusty basket part, with boxes above it and diagonally.
    constexpr int kPart = 100002;
    EnterGameAsRegular(Play(), [] {
        Player().Board->CreateSlotData_byCreateItem(45, kPart);
        Player().Board->CreateSlotData_byCreateItem(46, kFruit1);
    });
    RestartOnBoard();
    const Layout before = Items();
    // A dusty item cannot be dragged away, nor does a different item change places with it, though
    // it does become selected.
    DragItem(32, 33);
    DragItem(46, 32);
    ExpectBoard(before);
    EXPECT_TRUE(Cell(32).FindChildItem()->IsSelected());

    DragItem(45, 32);
    Layout after = before;
    after.erase(45);
    after[32] = kPart + 1;
    ExpectSavedBoard(after);
    EXPECT_FALSE(Record(32).IsDust);
    // 25 is directly above 32 and opens; 26 is diagonal to it and stays shut.
    EXPECT_FALSE(Cell(25).IsBox());
    EXPECT_TRUE(Cell(26).IsBox());
}

TEST_F(DropTest, TheMergeSoundClimbsWithinAChainAndRestartsInAnother) {
    StartWith({{0, kFruit1}, {1, kFruit1}, {2, kFruit2}, {3, kFruit3}, {7, kDrink1}, {8, kDrink1}, {9, kDrink2}});
    Listen();
    // Each result equals the item in the next cell, so these are three fruit merges followed by
    // two drink merges.
    for (const int from : {0, 1, 2, 7, 8}) DragItem(from, from + 1);
    EXPECT_THAT(sounds_, ElementsAre("merge1", "merge2", "merge3", "merge1", "merge2"));
}

TEST_F(DropTest, ABubbleCopyIsAWholeItemThatNeverMergesAndBurstsInTime) {
    StartWith({{8, kSlowChest}, {9, kSlowChest}}, [] { SetOrders(GameDefine::open_questwave_bubble, {22}); });
    static constexpr int kBetterChest = kSlowChest + 1;
    // Raises the bubble chance in the loaded table and sets what a bubble leaves behind.
    // ExpectSavedBoard restarts the game between the two uses, so the second merge attempt sets
    // both again.
    const auto makeBubblesCertain = [] {
        auto& row = Metadata::IngameItem.infos.At(kBetterChest);
        row.bubble_probability = 9999;
        row.bubble_timeout_item = kCoin;
    };
    makeBubblesCertain();
    DragItem(8, 9);
    ExpectSavedBoard({{1, kBetterChest}, {9, kBetterChest}});
    EXPECT_TRUE(Record(1).IsInBubble());
    EXPECT_EQ(Record(1).ChestRemainCount, Record(9).ChestRemainCount);

    makeBubblesCertain();
    // Equal chests would merge, but one is in a bubble, so they trade places.
    DragItem(1, 9);
    EXPECT_TRUE(Record(9).IsInBubble());

    // It bursts under the finger, and what it leaves is not dragged on.
    Play().Press(Cell(9).Position());
    Play().MoveTo(Cell(30).Position());
    Play().Wait(60);
    Play().MoveTo(Cell(31).Position());
    Play().Release();
    Settle();
    ExpectBoard({{1, kBetterChest}, {9, kCoin}});
}

TEST_F(DropTest, AToolTakesEachOfItsIngredientsOnce) {
    StartWith({{0, kBlender}, {1, kFruit3}, {2, kFruit3}, {3, kHoney1}});
    // The first fruit goes in. The second is refused as a duplicate and trades places with the
    // tool, which is then in slot 2; the honey is refused too and sends it on to slot 3.
    DragItem(1, 0);
    DragItem(2, 0);
    DragItem(3, 2);
    ExpectSavedBoard({{0, kFruit3}, {2, kHoney1}, {3, kBlender}});
    // Ingredients are looked up by the tool's UID, so they travel with it.
    EXPECT_THAT(IngredientsIn(3), ElementsAre(kFruit3));

    const Shared<SlotDataItem> tool = Cell(3).Record();
    Board().PullOut_CookerIngredient(tool, Player().Cooker->GetCookerItemByUID(tool->UID)->IngredientData.at(0));
    Settle();
    // The fruit comes out beside the tool in slot 4, although slot 1 is free as well.
    ExpectSavedBoard({{0, kFruit3}, {2, kHoney1}, {3, kBlender}, {4, kFruit3}});
    EXPECT_THAT(IngredientsIn(3), IsEmpty());
}

TEST_F(DropTest, ADustyToolTakesNothing) {
    StartWith({{0, kBlender}, {1, kFruit2}});
    Record(0).IsDust = true;
    // The record was changed after the board was built, so the view has to be refreshed by hand.
    Cell(0).FindChildItem()->SetItemDetailUI();
    DragItem(1, 0);
    ExpectBoard({{0, kBlender}, {1, kFruit2}});
    EXPECT_THAT(IngredientsIn(0), IsEmpty());
}

TEST_F(DropTest, ALoadedToolIsNeitherMergedNorLevelledUp) {
    StartWith({{0, kBlender}, {1, kFruit2}, {2, kBlender}, {3, kLevelUp}});
    DragItem(1, 0);
    // The loaded tool swaps with the empty one and lands in slot 2. The level-up item then swaps
    // with it, which leaves the loaded tool in slot 3.
    DragItem(2, 0);
    ExpectToast("toast_message_cooker_must_be_empty");
    DragItem(3, 2);
    ExpectBoard({{0, kBlender}, {2, kLevelUp}, {3, kBlender}});
    EXPECT_THAT(IngredientsIn(3), ElementsAre(kFruit2));
}

TEST_F(DropTest, SpecialItemsLevelUpSplitAndClone) {
    StartWith({{0, kLevelUp}, {1, kSplit}, {2, kClone}, {22, kFruit1}, {26, kFruit4}, {50, kDrink2}});
    DragItem(0, 22);
    DragItem(1, 26);
    DragItem(2, 50);
    // The additional item appears diagonally up and to the left: 26 - 8 = 18 and 50 - 8 = 42.
    ExpectSavedBoard({{22, kFruit2}, {18, kFruit3}, {26, kFruit3}, {42, kDrink2}, {50, kDrink2}});
}

TEST_F(DropTest, OnAFullBoardSplitAndCloneTakeTheSpecialItemsCell) {
    StartWith(FullBoardWith({{0, kSplit}, {1, kClone}, {30, kFruit4}, {31, kDrink2}}));
    DragItem(0, 30);
    DragItem(1, 31);
    // With no other cell free, the second item goes where the used-up special item came from.
    ExpectSavedBoard(FullBoardWith({{0, kFruit3}, {1, kDrink2}, {30, kFruit3}, {31, kDrink2}}));
}

TEST_F(DropTest, SpecialItemsSkipTimeAndAddCharges) {
    StartWith({{0, kSkipRecharge}, {1, kRefill}, {2, kSkipCooking}, {7, kTrolley}, {8, kBlender}, {9, kFruit2}},
              [] { Exhaust(7, 3000); });
    DragItem(9, 8);
    // Cooking has to be under way before its skip item is dropped, and that takes an ingredient
    // first.
    Player().Cooker->StartCook_byKey(Record(8).UID);
    DragItem(2, 8);
    DragItem(0, 7);
    DragItem(1, 7);
    ExpectSavedBoard({{7, kTrolley}, {8, kBlender}});
    EXPECT_TRUE(Player().Cooker->IsCookerReadyForDone(Record(8).UID));
    // -1 stands for no rest running.
    EXPECT_EQ(Record(7).RechargeCooltimeTicks, -1);
    EXPECT_EQ(Record(7).ExtraRechargeCount, 20);
}

TEST_F(DropTest, ASpecialItemThatCannotActChangesPlaces) {
    const std::vector<std::pair<int, int>> refusals{
        {kLevelUp, kTopFruit},    {kLevelUp, kJewel}, {kSplit, kFruit1}, {kClone, kTrolley},  {kSkipRecharge, kTrolley},
        {kSkipCooking, kBlender}, {kRefill, kFruit1}, {kClone, kClone},  {kLevelUp, kFruit1},  // In a bubble.
    };
    Layout before, after;
    int slot = 0;
    for (const auto& [special, target] : refusals) {
        // Every pair gets a row of its own, in columns 0 and 1, and is expected the other way
        // round afterwards.
        before[slot] = after[slot + 1] = special;
        before[slot + 1] = after[slot] = target;
        slot += 7;
    }
    // Slot 56 holds the level-up item of the ninth pair. Its fruit would accept it, so the bubble
    // is the sole reason for the refusal.
    StartWith(before, [] { PutInBubble(56); });
    for (int from = 0; from < slot; from += 7) DragItem(from, from + 1);
    ExpectBoard(after);
}

TEST_F(DropTest, ADragThatEndsWithTheInventoryOpenLeavesTheBoardAlive) {
    StartWith({{0, kFruit1}, {1, kFruit1}});
    Play().Press(Cell(0).Position());
    Play().MoveTo(Cell(1).Position());
    // The flag is up just for the release. The drop must not count, yet the board has to accept
    // the same drag afterwards.
    DataStack_InGame::Current()->IsInventoryOpening = true;
    Play().Release();
    DataStack_InGame::Current()->IsInventoryOpening = false;
    Settle();
    ExpectBoard({{0, kFruit1}, {1, kFruit1}});
    DragItem(0, 1);
    ExpectBoard({{1, kFruit2}});
}

TEST_F(DropTest, TheInventoryButtonStoresAnItemButNotABubble) {
    StartWith({{0, kFruit1}, {1, kDrink1}}, [] {
        SetOrders(21, {22});
        PutInBubble(1);
    });
    // Both are dragged to the button; the bubble in slot 1 has to come back.
    for (const int slot : {0, 1}) {
        Play().Drag(Cell(slot).GetNode(), *Play().Find("InventoryButton"));
        Settle();
    }
    ExpectSavedBoard({{1, kDrink1}});
    EXPECT_EQ(Player().Inventory->GetQuestItemCount_byKey(kFruit1), 1);
}

TEST_F(DropTest, ABlockedBoardTakesNoInput) {
    StartWith({{0, kFruit1}, {1, kTrolley}});
    Board().SetActiveBoardBlock(true);
    // Neither the drag nor the two taps may change anything while the block is on.
    DragItem(0, 5);
    Use(1);
    ExpectBoard({{0, kFruit1}, {1, kTrolley}});
}

}  // namespace
}  // namespace game
