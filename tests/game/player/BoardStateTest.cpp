/*
 * Checks the rules by which the saved records of board, inventory and cooker change over time. A
 * test places items in slots, moves the clock with Frame, PlayFor, Sleep or Restart, and reads the
 * records again. The fixture's board_, online_ and hud_ set what the surroundings allow, such as a
 * missing view or a playing ad, and collect uploads, reminders and toasts. Many tests stop exactly
 * on a limit and then go one step further, because a timer is due only once its time has passed.
 */
#include "game/player/save/SaveCodec.h"
#include "tests/game/player/PlayerFixture.h"

namespace game {
namespace {

class BoardStateTest : public PlayerFixture {
protected:
    // Starts from an empty board, so that no item of a new player is counted or found by mistake.
    BoardStateTest() { ClearBoard(); }

    static const IngameItemRechargeInfo::Info& RowOf(int item) { return *Metadata::IngameItemRecharge.GetInfo(item); }
    // Always uses slot 0. The charges and the time are set before the cool-down is worked out,
    // because a generator with 0 charges has to begin one; the reference returned is the live
    // record.
    static SlotDataItem& PlaceGenerator(int item, int charges) {
        SlotDataItem& slot = Place(0, item);
        slot.RechargeRemainCount = charges;
        slot.LastRechargeTimeTicks = DateTime::Now().Ticks();
        Board().SetRechargeItemCoolTime(0);
        return slot;
    }
    // Puts one strawberry into a blender in slot 0. The fruit is deleted from slot 1 only after
    // the cooker has taken it over, and the save lets it survive a restart. The UID is returned
    // because cooking is looked up by it and not by slot.
    static std::string FillBlender() {
        Place(0, kBlender);
        Place(1, kStrawberry);
        Player().Cooker->AddCookerData(0, 1);
        Board().DeleteSlotData_byKey(1);
        Board().SaveData();
        return Slot(0).UID;
    }
};

TEST_F(BoardStateTest, AMergeCarriesChargesOverAndLeavesOldRecordsAlone) {
    User().AddGainedItem(kHamper);
    PlaceGenerator(kStartingBasket, 3).ExtraRechargeCount = 4;
    Place(1, kStartingBasket).RechargeRemainCount = 2;
    // Holds on to the old record itself. The merge has to put a new one in its place, so whoever
    // still holds the old one sees the basket and not an emptied slot.
    const auto source = Board().GetSlotData_byKey(0);
    // Drops the uploads of the setup, so that the list below shows the merge alone: one upload,
    // with the board only.
    online_->uploads.clear();
    Board().LevelUpSlotData_bySlotData(1, kHamper, 0);
    // The charges of both baskets, 3 + 2, come on top of a full hamper.
    EXPECT_EQ(Slot(1).RechargeRemainCount, RowOf(kHamper).recharge_max_value + 5);
    EXPECT_EQ(Slot(1).ExtraRechargeCount, 4);
    EXPECT_TRUE(Slot(0).IsEmpty());
    EXPECT_EQ(source->ItemIndex, kStartingBasket);
    EXPECT_THAT(online_->uploads, ElementsAre(ElementsAre(ServerSaveType::Board)));
}

TEST_F(BoardStateTest, AGeneratorGainsOneChargeAfterAnyAbsenceAndNoneFromThePast) {
    const SlotDataItem& hamper = PlaceGenerator(kHamper, 3);
    // One second short of the interval nothing happens; the next second brings the charge.
    Frame(RowOf(kHamper).recharge_sec - 1);
    EXPECT_EQ(hamper.RechargeRemainCount, 3);
    Frame(1);
    EXPECT_EQ(hamper.RechargeRemainCount, 4);
    // Two hours away bring one charge, from 4 to 5, however many intervals fit in. A clock set
    // back by a day brings none, so 5 stays.
    for (const double absence : {7200, -86400}) {
        Sleep(absence);
        PlayFor(2);
        EXPECT_EQ(hamper.RechargeRemainCount, 5);
    }
}

TEST_F(BoardStateTest, ACoolDownEndsWithAChargeForEachIntervalPassed) {
    const auto& row = RowOf(kHamper);
    SlotDataItem& hamper = PlaceGenerator(kHamper, 0);
    EXPECT_EQ(online_->reminders.at(eNotificationType::eNotificationType_Generator), row.cooltime);
    // Sets the end exactly three intervals ahead, so that the number of charges can be told in
    // advance.
    hamper.RechargeCooltimeTicks = DateTime::Now().AddSeconds(3 * row.recharge_sec).Ticks();
    // Lands exactly on the end, which is not yet past. The following frame ends the cool-down and
    // pays all three charges together.
    Frame(3 * row.recharge_sec);
    EXPECT_EQ(hamper.RechargeRemainCount, 0);
    Frame();
    EXPECT_EQ(hamper.RechargeRemainCount, 3);

    PlaceGenerator(kHamper, 0);
    Board().SaveData();
    // A month holds far more intervals than the generator has room for, so the charges stop at the
    // maximum.
    Restart(30 * 86400);
    Frame();
    EXPECT_EQ(Slot(0).RechargeRemainCount, row.recharge_max_value);
}

TEST_F(BoardStateTest, StartingGeneratorsFollowTheFixedRulesOnlyInTheFirstWaves) {
    SlotDataItem& basket = PlaceGenerator(kStartingBasket, 0);
    EXPECT_THAT(online_->reminders, IsEmpty());
    // The setting is in hours, hence the factor of 3600; the extra second takes the clock past the
    // end.
    Frame(GameDefine::mainboard_init_generate_recharge_cooltime * 3600 + 1);
    EXPECT_EQ(basket.RechargeRemainCount, GameDefine::mainboard_init_generate_recharge_max_value.at(0));
    // In the first waves a basket that still has a charge gains none while time passes. Once the
    // wave is beyond the limit, the same 600 seconds raise it from 1 to 2.
    basket.RechargeRemainCount = 1;
    Frame(600);
    EXPECT_EQ(basket.RechargeRemainCount, 1);
    ShowOrders(GameDefine::mainboard_init_generate_recharge_limit + 2, {});
    Frame(600);
    EXPECT_EQ(basket.RechargeRemainCount, 2);
}

TEST_F(BoardStateTest, TheOpeningSequenceRunsOncePerKindOfGenerator) {
    constexpr int kFridge = 130004;
    std::vector<int> made;
    // The loop ends only because each pass raises the count for this kind. The count is kept per
    // kind, so the basket still has its own sequence ahead.
    while (Board().ShouldGenerateFixedItem(kFridge)) {
        made.push_back(Board().GetCreateFixedItemIndex(kFridge));
        Board().AddFixedGenerateCount(kFridge);
    }
    EXPECT_EQ(made, GameDefine::mainboard_coffeetrolley_init_generate_prefix_items);
    EXPECT_TRUE(Board().ShouldGenerateFixedItem(kStartingBasket));
}

TEST_F(BoardStateTest, ASelfProducerKeepsItsChargesUntilItHasAView) {
    SlotDataItem& hive = Place(0, kBeehive);
    hive.SelfRechargeRemainCount = 2;
    hive.LastSelfRechargeTimeTicks = DateTime::Now().Ticks();
    // Without a view the hive must neither produce nor lose a charge. Once the view is there, each
    // frame turns one of the two charges into a berry, and the third frame adds nothing.
    board_->slotsWithoutView = {0};
    Frame();
    EXPECT_EQ(hive.SelfRechargeRemainCount, 2);
    board_->slotsWithoutView.clear();
    for (const int expected : {1, 2, 2}) {
        Frame();
        EXPECT_EQ(Board().GetExistQuestItemCount_OnlyBoard(kBlueberry), expected);
    }
    // The last charge is spent, so a cool-down must have been set; -1 stands for none.
    EXPECT_NE(hive.SelfRechargeCooltimeTicks, -1);
}

TEST_F(BoardStateTest, BubblesWaitForAnAdAndLeaveTheirItemOrNothing) {
    // The two bubbles differ in what they leave behind: -1 leaves an empty slot, 1 leaves item 1.
    Metadata::IngameItem.infos.At(kBlueberry).bubble_timeout_item = -1;
    Metadata::IngameItem.infos.At(kStrawberry).bubble_timeout_item = 1;
    Place(0, kBlueberry).BubbleEndTicks = Place(1, kStrawberry).BubbleEndTicks = DateTime::Now().AddSeconds(5).Ticks();
    online_->isAdPlaying = true;
    // The time under the ad does not count. Of the 5 seconds all are left afterwards, so the
    // bubbles are still there when those have run and burst on the next frame.
    PlayFor(30);
    online_->isAdPlaying = false;
    PlayFor(5);
    EXPECT_EQ(Board().GetBubbleItemSlotIndex(), 0);
    Frame();
    EXPECT_TRUE(Slot(0).IsEmpty());
    EXPECT_EQ(Slot(1).ItemIndex, 1);
    EXPECT_THAT(board_->bubbleRemains, ElementsAre(1));
}

TEST_F(BoardStateTest, AChestOpensWhenItsTimeHasPassed) {
    Place(4, kChest);
    Board().ChangeChestTimeInfo_bySlot(4, DateTime::Now().AddSeconds(10).Ticks());
    // Exactly at the end the chest still counts as opening; it takes one more frame to open.
    PlayFor(10);
    EXPECT_EQ(Board().GetIsAlreadyChestOpenProcessIndex(), 4);
    Frame();
    EXPECT_TRUE(Slot(4).ChestOpened);
}

TEST_F(BoardStateTest, AForcedSavePostponesThePeriodicUpload) {
    Board().StartBoardSaveRoutine();
    PlayFor(10);
    // Starts the interval anew ten seconds into it. Without that, the periodic upload would fall
    // into the quiet stretch checked below.
    Board().SaveData(true);
    // The forced save uploads too, so its entry is removed before the waiting begins.
    online_->uploads.clear();
    PlayFor(GameDefine::server_board_data_save_interval_sec - 1);
    EXPECT_THAT(online_->uploads, IsEmpty());
    PlayFor(2);
    EXPECT_THAT(online_->uploads, ElementsAre(ElementsAre(ServerSaveType::Board, ServerSaveType::Cooker)));
}

TEST_F(BoardStateTest, ADishThatFinishedWhileClosedWaitsForTheBoard) {
    const std::string blender = FillBlender();
    Restart();
    Player().Cooker->StartCook_byKey(blender);
    Frame();
    EXPECT_EQ(Player().Cooker->GetCookerItemByUID(blender)->CookerTimeAmount, 20);
    EXPECT_EQ(Player().Cooker->GetCookerItemByUID(blender)->CurrentTimeSkipJewel, 1);
    // An hour is far longer than the 20 that the dish takes, but while the board is not ready it
    // must not be finished. The first frame with a ready board does it.
    board_->isReady = false;
    Restart(3600);
    Frame();
    EXPECT_FALSE(Player().Cooker->IsCookerReadyForDone(blender));
    board_->isReady = true;
    Frame();
    EXPECT_TRUE(Player().Cooker->IsCookDone(kStrawberryJuice));
}

TEST_F(BoardStateTest, ACookNeedsARecipeAndKeepsItsIngredientsWhenStopped) {
    UserData_Board_Cooker& cooker = *Player().Cooker;
    const std::string blender = FillBlender();
    // Slot 1 is free again after FillBlender. A strawberry together with a chest matches no
    // recipe, so the cook must not start until the chest is taken out.
    const std::string extra = Place(1, kChest).UID;
    cooker.AddCookerData(0, 1);
    cooker.StartCook_byKey(blender);
    EXPECT_FALSE(cooker.IsCookerAlreadyStart(blender));
    cooker.DeleteCookerIngredientData_byKey(blender, extra);
    cooker.StartCook_byKey(blender);
    EXPECT_EQ(cooker.GetCookingCount(kStrawberryJuice), 1);
    cooker.StopCook_byKey(blender);
    EXPECT_EQ(cooker.GetCookingCount(kStrawberryJuice), 0);
    // Stopping gives up the cooking but not the contents, so the same dish could be started again.
    EXPECT_THAT(cooker.GetCookerIngredientData_byKey(blender), ElementsAre(kStrawberry));
}

TEST_F(BoardStateTest, DishesAtHandOrCookingAreNoLongerNeeded) {
    auto& order = Metadata::IngameQuest.infos.At(1);
    // The need is written in all three forms, which have to agree, as the order on show is read
    // from them.
    order.need_item = {kStrawberryJuice};
    order.need_count = {2};
    order.need_items_info = {{kStrawberryJuice, 2}};
    const std::string blender = FillBlender();
    Place(5, kStrawberryJuice);
    Place(6, kStrawberry);
    ShowOrders(1, {1});
    // One juice of two is at hand and the blender is filled but not started, so one is still
    // missing. That makes the juice half of an order and the strawberry an ingredient.
    EXPECT_TRUE(Board().IsItemNeedForCookingQuest(kStrawberryJuice));
    EXPECT_EQ(Board().GetSlotColorType(5), SlotColor::HalfClearQuest);
    EXPECT_EQ(Board().GetSlotColorType(6), SlotColor::Ingredient);
    Player().Cooker->StartCook_byKey(blender);
    // Works out the needs again: one juice on the board and one in the blender make the two that
    // are ordered.
    Board().RefreshCookerQuestDatas();
    EXPECT_FALSE(Board().IsItemNeedForCookingQuest(kStrawberryJuice));
}

TEST_F(BoardStateTest, TimersStandStillInTheInventory) {
    // A copy, not a reference, so that the old times are still there to compare with.
    const SlotDataItem before = PlaceGenerator(kHamper, 0);
    Board().MoveItemToInventory_byKey(0, false);
    Restart(7200);
    ASSERT_TRUE(Slot(0).IsEmpty());
    Player().Inventory->AddBoardData_FromInventory(before.UID);
    // Two hours in the inventory move both times forward by two hours, so the generator comes back
    // with as much left to wait as it had when it was stored.
    EXPECT_EQ(Slot(0).RechargeCooltimeTicks - before.RechargeCooltimeTicks, 2 * TimeSpan::kTicksPerHour);
    EXPECT_EQ(Slot(0).LastRechargeTimeTicks - before.LastRechargeTimeTicks, 2 * TimeSpan::kTicksPerHour);
}

TEST_F(BoardStateTest, AFullInventoryOrBoardRefusesWithAToast) {
    // Runs once more than there are slots. The last berry is refused and stays in slot 0, which
    // gives the first toast and also helps to fill the board for the second.
    for (int i = 0; i <= Player().Inventory->GetOpenInventorySlotCount(); ++i) {
        Place(0, kBlueberry);
        Board().MoveItemToInventory_byKey(0, false);
    }
    EXPECT_FALSE(Slot(0).IsEmpty());
    for (int index = 1; index < BoardDataItem::kSlotCount; ++index) Place(index, kBlueberry);
    Player().Inventory->AddBoardData_FromInventory(Player().Inventory->GetItemIndexList().at(0)->UID);
    EXPECT_FALSE(Player().Inventory->IsRemainEmptyInventorySlot());
    EXPECT_THAT(hud_->toasts, ElementsAre("toast_message_full_inventory", "toast_message_inventory_cannot_popout"));
}

TEST_F(BoardStateTest, TheInventorySortsUsefulItemsFirstAndKeepsTiesInOrder) {
    UserData_Inventory& inventory = *Player().Inventory;
    const auto items = [&] {
        std::vector<int> indexes;
        for (const auto& item : inventory.GetItemIndexList()) indexes.push_back(item->ItemIndex);
        return indexes;
    };
    for (const int item : {kBlueberry, 1, kStrawberry}) {
        Place(0, item);
        Board().MoveItemToInventory_byKey(0, false);
        // Keeps the times of storing apart, so that sorting by time has a single right answer: the
        // oldest first.
        Sleep(1);
    }
    EXPECT_THAT(items(), ElementsAre(kStrawberry, 1, kBlueberry));
    inventory.SetSortInventory(InventorySortType::LastStoredTime);
    EXPECT_THAT(items(), ElementsAre(kBlueberry, 1, kStrawberry));
    inventory.SetSortInventory(InventorySortType::Level);
    EXPECT_THAT(items(), ElementsAre(kStrawberry, kBlueberry, 1));
}

TEST_F(BoardStateTest, ARestoreListsTheSlotsOnSaleForTheRestoredPlayer) {
    // The inventory is listed ahead of the user. If the slots on sale were worked out as soon as
    // the inventory is read, they would follow the level from before the restore and not level 6.
    ASSERT_TRUE(Player().ServerDataManager->Server_SyncSaveData(
        {{"Inventory", SaveCodec::Compression(R"({"OpenInventoryTableSlotIndex":[1,2,3,4,5,6]})"), 9},
         {"User", SaveCodec::Compression(R"({"Level":6})"), 9}}));
    EXPECT_THAT(Player().Inventory->inventoryDataItem->RemainInventorySlotJewelCount,
                ElementsAre(Metadata::Inventory.GetInfo(8)->jewel_cost));
}

TEST_F(BoardStateTest, HighlightsLeaveOutDustAndTheBottomRow) {
    ClearBoard();
    for (int index = 0; index < 56; ++index) Place(index, kBlueberry).IsDust = true;
    // With 7 cells to a row, 22 is the leftmost of the open cells (column 1) and 26 the rightmost
    // (column 5), while 10 and 45 are the first and the last. The corners are expected in that
    // order.
    for (const int index : {10, 22, 26, 45}) Slot(index).IsDust = false;
    EXPECT_EQ(Board().GetFirstEmptySlotIndex(), 10);
    EXPECT_EQ(Board().GetLastEmptySlotIndex(), 45);
    EXPECT_EQ(Board().GetOutSideSlotIndex(), glm::vec4(22, 26, 10, 45));

    // Boxes rule out three of the four, and slot 60 lies in the bottom row. Only 26 remains, so
    // the random choice has a certain result.
    for (const int index : {10, 22, 45}) Slot(index).IsBox = true;
    Place(60, kBlueberry);
    EXPECT_EQ(Board().GetRandomInventoryStoreItemUID(), Slot(26).UID);
}

TEST_F(BoardStateTest, EachInventorySlotIsOnSaleOnce) {
    UserData_Inventory& inventory = *Player().Inventory;
    const int open = inventory.GetOpenInventorySlotCount();
    const int onSale = inventory.GetRemainInventorySlotCount();
    const int price = inventory.GetMostLowInventoryJewelCount();
    ASSERT_GT(onSale, 0);
    // Runs the check a second time for the same level; slots already on sale must not be listed
    // again.
    inventory.CheckInventorySlot_byLevel();
    EXPECT_EQ(inventory.GetRemainInventorySlotCount(), onSale);
    // Only the first offer may open a slot. The repeated price and the -1 must change nothing, so
    // one slot is opened and paid for once.
    for (const int offered : {price, price, -1}) inventory.UnlockMostLowInventroyJewelCountSlot(offered);
    EXPECT_EQ(inventory.GetOpenInventorySlotCount(), open + 1);
    EXPECT_EQ(inventory.GetRemainInventorySlotCount(), onSale - 1);
    EXPECT_EQ(User().Jewel(), GameDefine::start_jewel - price);
}

}  // namespace
}  // namespace game
