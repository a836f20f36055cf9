/*
 * Plays the panel below the board, which sells or removes the selected item and ends waits for
 * jewels or an ad, together with the overlay that shades cells while a special item is dragged. A
 * test prepares records, selects a cell, presses the panel's buttons and then compares wallet and
 * records. Buttons trade places as the state changes, so many taps are doubled to show that the
 * second one neither pays nor undoes. Where saving matters, the game is restarted before the
 * check.
 */
#include "engine/ui/Image.h"
#include "game/board_panels/UI_DimBoardManage.h"
#include "tests/game/board_panels/PanelsPlayTest.h"

namespace game {
namespace {

class ItemPanelTest : public PanelsPlayTest {
protected:
    /// Selects a generator that has just begun to rest for this long.
    void SelectRestingBasket(double seconds) {
        // The rest must be in the record before the tap, because the panel chooses its buttons for
        // the selected state. The ad is awaited first for the same reason.
        Start({{10, kBasket}});
        WaitForAd();
        Record(10).RechargeRemainCount = 0;
        Record(10).RechargeCooltimeTicks = In(seconds);
        TapCell(10);
    }
    void SelectBubble(double seconds) {
        // The bubble is written while the board is being prepared, so the item's view is created
        // inside it.
        Start({{10, kBanana}}, [&] { Record(10).BubbleEndTicks = In(seconds); });
        WaitForAd();
        TapCell(10);
    }
};

TEST_F(ItemPanelTest, ASalePaysItsLabelOnceAndUndoTakesItBack) {
    Start({{10, kBanana}});
    const std::string uid = Record(10).UID;
    TapCell(10);
    EXPECT_EQ(TextOf("Buttons/Sell"), "3");
    // Undo appears exactly where the sell button was, so the second of two quick taps falls on it
    // and must not take the sale back.
    EXPECT_EQ(Panel().GetItemSellButtonPos(), Panel().GetItemUnDiscardButtonPos());

    DoubleTap("Buttons/Sell");
    EXPECT_TRUE(Items().empty());
    EXPECT_EQ(Wallet().Gold, kGold + 3);

    DoubleTap("Sold/Undo");
    // Undo restores the same record with its id, not a new item of the same kind.
    EXPECT_EQ(Record(10).UID, uid);
    EXPECT_TRUE(Board().FindItem(10));
    EXPECT_EQ(Wallet().Gold, kGold);
}

TEST_F(ItemPanelTest, ASaleAndItsGoldSurviveAKill) {
    Start({{10, kBanana}, {11, kBlueberry}});
    TapCell(10);
    Tap("Buttons/Sell");
    TapCell(11);
    Tap("Buttons/Remove");
    EXPECT_TRUE(ShowsKey("board_bottom_desc_removed"));
    RestartOnBoard();
    EXPECT_TRUE(Items().empty());
    // The banana brings 3 gold; the blueberry is removed for nothing.
    EXPECT_EQ(Wallet().Gold, kGold + 3);
}

TEST_F(ItemPanelTest, APreciousItemIsSoldOnlyAfterAsking) {
    Start({{10, kGrapes}});
    TapCell(10);
    Tap("Buttons/Sell");
    Play().TapText(Localization::Get("button_cancel"));
    Settle();
    EXPECT_EQ(Record(10).ItemIndex, kGrapes);

    Tap("Buttons/Sell");
    Play().TapText(Localization::Get("board_bottom_desc_item_sell"));
    Settle();
    EXPECT_TRUE(Items().empty());
    EXPECT_EQ(Wallet().Gold, kGold + 6);
}

TEST_F(ItemPanelTest, UndoNeedsTheCellAndTheGold) {
    Start({{10, kBanana}});
    TapCell(10);
    Tap("Buttons/Sell");
    // One less than the sale paid, so undo cannot take the 3 back and is refused.
    Wallet().Gold = 2;
    Tap("Sold/Undo");
    EXPECT_TRUE(Items().empty());
    EXPECT_EQ(Wallet().Gold, 2);

    Wallet().Gold = 9;
    // The gold is enough now, but the cell is taken, and undo must not overwrite the ice.
    Board().PlaceNewItem(kIce, Cell(11).Position(), Cell(10));
    Play().Wait(1);
    Tap("Sold/Undo");
    EXPECT_EQ(Record(10).ItemIndex, kIce);
    EXPECT_EQ(Wallet().Gold, 9);
}

TEST_F(ItemPanelTest, AnItemThatHasGoneIsNotSold) {
    Start({{10, kBanana}});
    TapCell(10);
    // Empties the cell behind the panel's back, while the sell button is still showing.
    Cell(10).RemoveItem();
    Tap("Buttons/Sell");
    EXPECT_EQ(Wallet().Gold, kGold);
    EXPECT_TRUE(ShowsKey("board_bottom_desc_none"));
}

TEST_F(ItemPanelTest, ASaleIsConfirmedForTheItemAskedAboutWhateverThePanelShowsByThen) {
    Start({{10, kGrapes}, {11, kChest}});
    Record(11).ChestOpenTimeTicks = In(5);
    TapCell(10);
    Tap("Buttons/Sell");
    // The chest becomes ready while the question is open and moves the selection from cell 10 to
    // 11. The answer must still apply to the grapes.
    Pass(10);
    ASSERT_EQ(Panel().CurrentSelectedSlot(), 11) << "the opened chest has taken the panel";
    Play().TapText(Localization::Get("board_bottom_desc_item_sell"));
    Settle();
    EXPECT_EQ(Items(), (Layout{{11, kChest}}));
    EXPECT_EQ(Wallet().Gold, kGold + 6);
}

// A sale would blank the record, and with it the box or the lock: the next start would open the cell.
TEST_F(ItemPanelTest, NothingIsSoldOrRemovedFromUnderABoxOrALock) {
    const Layout items{{10, kBanana}, {11, kBlueberry}, {12, kBanana}};
    Start(items, [] {
        Player().Board->SetSlotStateInfo_bySlot(10, false, true);
        Player().Board->SetSlotStateInfo_bySlot(11, false, true);
        Player().Board->SetSlotStateInfo_bySlot(12, true, false);
    });
    for (const auto& [slot, item] : items) {
        Panel().SetDescription(slot);
        Settle();
        EXPECT_TRUE(Play().Shows(Metadata::IngameItem.GetInfo(item)->Name())) << slot;
        EXPECT_FALSE(Play().Find("Item/Buttons")) << slot;
        // The buttons are hidden, so the handler is called directly: it has to refuse by itself.
        Panel().OnButton_Dump(slot, item);
    }
    EXPECT_EQ(Items(), items);
    EXPECT_EQ(Wallet().Gold, kGold);
    ExpectViewsMatchRecords();
}

TEST_F(ItemPanelTest, EarlyWavesOfferNeitherSalesNorSkips) {
    // The earlier wave replaces the one Start() sets, because this action runs later.
    Start({{10, kBanana}, {11, kBasket}}, [] { SetOrders(20, {20}); });
    Record(11).RechargeCooltimeTicks = In(300);
    TapCell(10);
    EXPECT_FALSE(Play().Find("Item/Buttons"));
    TapCell(11);
    EXPECT_FALSE(Play().Find("Item/Buttons"));
    EXPECT_TRUE(ShowsKey("board_bottom_tutorial_desc_in_cooltime"));
}

TEST_F(ItemPanelTest, ASkipCostsAJewelForEachStartedMinuteAndIsSaved) {
    SelectRestingBasket(200);
    // 200 seconds are 3 minutes and 20 seconds, so 4 jewels. After 130 more, 70 are left, which
    // makes 2.
    EXPECT_EQ(TextOf("Buttons/Jewels"), "4");
    EXPECT_TRUE(Play().Find("Buttons/Ad"));
    Pass(130);
    EXPECT_EQ(TextOf("Buttons/Jewels"), "2");
    EXPECT_FALSE(Play().Find("Buttons/Ad"));

    DoubleTap("Buttons/Jewels");
    RestartOnBoard();
    EXPECT_EQ(Wallet().Jewel, kJewels - 2);
    // -1 means that no cool-down is running. The skip also refills the generator, which had 0 uses
    // left.
    EXPECT_EQ(Record(10).RechargeCooltimeTicks, -1);
    EXPECT_EQ(Record(10).RechargeRemainCount, 40);
}

TEST_F(ItemPanelTest, ASkipIsRefusedWithoutJewelsAndFreeOfChargeOnceTheRestIsOver) {
    SelectRestingBasket(200);
    // One short of the price of 4.
    Wallet().Jewel = 3;
    Tap("Buttons/Jewels");
    EXPECT_TRUE(ShowsKey("toast_message_not_enough_jewel"));
    EXPECT_NE(Record(10).RechargeCooltimeTicks, -1);

    Pass(300);
    // The rest has ended but the button is still there. The tap takes no jewels and makes the
    // button go.
    Tap("Buttons/Jewels");
    EXPECT_EQ(Wallet().Jewel, 3);
    EXPECT_FALSE(Play().Find("Buttons/Jewels"));
}

TEST_F(ItemPanelTest, EachAdTakesItsShareOffACoolDown) {
    SelectRestingBasket(900);
    // Compared with the stored end and not with the clock, so time spent on the ad does not
    // matter.
    const std::int64_t end = Record(10).RechargeCooltimeTicks;
    WatchAd("Buttons/Ad");
    EXPECT_EQ(Record(10).RechargeCooltimeTicks, end - 600 * TimeSpan::kTicksPerSecond);

    WaitForAd();
    // Selects the cell again so that the panel offers the ad that has just become ready.
    Panel().SetDescription(10);
    WatchAd("Buttons/Ad");
    // The first ad took 600 of the 900 seconds. The second one's share is more than what is left,
    // so the rest ends instead of getting a time in the past.
    EXPECT_EQ(Record(10).RechargeCooltimeTicks, -1);
    EXPECT_EQ(Wallet().CoolTimeSkipCount, 2);
    EXPECT_EQ(Wallet().Jewel, kJewels);
}

TEST_F(ItemPanelTest, ADoubleTapOpensAChestWithoutPayingForIt) {
    Start({{10, kChest}});
    TapCell(10);
    EXPECT_EQ(TextOf("Buttons/Open"), " 2m");
    // The first tap starts the chest's timer and the price takes the button's place. The second
    // tap lands there and must not spend the 2 jewels.
    DoubleTap("Buttons/Open");
    EXPECT_EQ(Wallet().Jewel, kJewels);
    EXPECT_EQ(TextOf("Buttons/Jewels"), "2");

    DoubleTap("Buttons/Jewels");
    RestartOnBoard();
    EXPECT_TRUE(Record(10).ChestOpened);
    EXPECT_EQ(Wallet().Jewel, kJewels - 2);
}

TEST_F(ItemPanelTest, AnAdOpensAChest) {
    Start({{10, kChest}});
    WaitForAd();
    TapCell(10);
    Tap("Buttons/Open");
    WatchAd("Buttons/Ad");
    EXPECT_TRUE(Record(10).ChestOpened);
    EXPECT_EQ(Wallet().Jewel, kJewels);
}

TEST_F(ItemPanelTest, AChestSaysFreeOnlyWhenItIs) {
    Start({{10, kChest}});
    TapCell(10);
    Tap("Buttons/Open");
    // With one of the two chest tutorials done, the price still applies.
    Wallet().CompletedChestTutorial = {static_cast<int>(TutorialType::Chest1)};
    Panel().SetDescription(10);
    EXPECT_EQ(TextOf("Buttons/Jewels"), "2");

    Wallet().CompletedChestTutorial.push_back(static_cast<int>(TutorialType::Chest2));
    // Nothing selects the cell again here, so the panel has to notice the change on its own.
    Settle();
    EXPECT_EQ(TextOf("Buttons/Jewels"), Localization::Get("cost_free"));
    Tap("Buttons/Jewels");
    EXPECT_TRUE(Record(10).ChestOpened);
    EXPECT_EQ(Wallet().Jewel, kJewels);
}

TEST_F(ItemPanelTest, ADoubleTapPopsABubbleAndKeepsTheItem) {
    SelectBubble(120);
    EXPECT_EQ(TextOf("Buttons/Jewels"), "3");
    DoubleTap("Buttons/Jewels");
    // The second tap comes after the bubble has gone, and it must neither cost the item nor
    // another 3 jewels.
    EXPECT_EQ(Record(10).ItemIndex, kBanana);
    EXPECT_FALSE(Record(10).IsInBubble());
    EXPECT_EQ(Wallet().Jewel, kJewels - 3);
}

TEST_F(ItemPanelTest, AnAdPopsABubble) {
    SelectBubble(120);
    WatchAd("Buttons/Ad");
    EXPECT_FALSE(Record(10).IsInBubble());
    EXPECT_EQ(Wallet().BubbleAdPopCount, 1);
}

TEST_F(ItemPanelTest, ABubbleThatBurstCostsNothing) {
    SelectBubble(120);
    Pass(200);
    // Calls the purchase directly after the bubble has burst, as a late tap would: there is
    // nothing left to pay for.
    Panel().PopBubbleByJewel(10);
    EXPECT_NE(Record(10).ItemIndex, kBanana);
    EXPECT_EQ(Wallet().Jewel, kJewels);
}

TEST_F(ItemPanelTest, AnAdThatOutlastsTheCoolDownIsNotCounted) {
    SelectRestingBasket(200);
    Tap("Buttons/Ad");
    // The cool-down runs out while the ad sheet is open, so accepting it must not use up one of
    // the counted skips.
    Pass(300);
    Tap("AdSheet/Accept");
    EXPECT_EQ(Record(10).RechargeCooltimeTicks, -1);
    EXPECT_EQ(Wallet().CoolTimeSkipCount, 0);
}

TEST_F(ItemPanelTest, DraggingASpecialItemShadesWhatItCannotActOn) {
    constexpr int kScissors = 211;
    Start({{0, kScissors}, {1, kBanana}, {2, kChest}});
    const Node& shades = *DataStack_InGame::Current()->DimBoardManage->m_pDimBoardLayer;
    const auto isShaded = [&](int slot) {
        return shades.Child(slot).GetComponentInChildren<Image>()->IsActiveAndEnabled();
    };
    Play().Press(Driver::PositionOf(Cell(0).GetNode()));
    // The drag is held over an empty cell, because the shades last only until the release.
    Play().MoveTo(Driver::PositionOf(Cell(20).GetNode()));
    EXPECT_FALSE(isShaded(1));
    EXPECT_TRUE(isShaded(2));

    Play().Release();
    Settle();
    EXPECT_FALSE(isShaded(2));
    EXPECT_EQ(Record(20).ItemIndex, kScissors);
}

TEST_F(ItemPanelTest, TheHiddenOverlayKnowsWhereEveryCellIs) {
    Start({});
    const UI_DimBoardManage& overlay = *DataStack_InGame::Current()->DimBoardManage;
    for (int slot = 0; slot < BoardDataItem::kSlotCount; ++slot) {
        EXPECT_LT(glm::distance(overlay.GetSlotPos_bySlot(slot), Cell(slot).Position()), 0.5f) << slot;
    }
    // An index off the board gives the zero vector.
    EXPECT_EQ(overlay.GetSlotPos_bySlot(-1), Vec3(0));
}

TEST_F(ItemPanelTest, TheHomeButtonLeadsToTheWorld) {
    Start({});
    Tap("HomeButton");
    EXPECT_FALSE(DataStack_InGame::Current()->IsIngame);
}

TEST_F(ItemPanelTest, TheOverlayShadesOnlyWhatASpecialItemsListsPick) {
    constexpr int kCharges = 251;
    Start({{0, kBanana}, {1, kApple}});
    UI_DimBoardManage& overlay = *DataStack_InGame::Current()->DimBoardManage;
    const auto shadedCells = [&] {
        std::vector<int> shaded;
        for (int slot = 0; slot < 3; ++slot) {
            if (overlay.m_pDimBoardLayer->Child(slot).GetComponentInChildren<Image>()->IsActiveAndEnabled())
                shaded.push_back(slot);
        }
        return shaded;
    };
    // A reference into the shared table, so changes to the lists reach the overlay at its next
    // call.
    auto& rule = Metadata::IngameItemSpecialMerge.infos.At(kCharges);
    rule.black_list_idxes = {kApple};
    overlay.SetInVisiableSlot(kCharges);
    // A black list shades what it names and leaves the empty cell 2 clear.
    EXPECT_THAT(shadedCells(), testing::ElementsAre(1));

    // The black list still names the apple, yet the white list decides: the apple stays clear, and
    // everything else among the three cells is shaded, even the empty one.
    rule.white_list_idxes = {kApple};
    overlay.SetInVisiableSlot(kCharges);
    EXPECT_THAT(shadedCells(), testing::ElementsAre(0, 2));

    overlay.AllDim();
    overlay.SetVisiable_bySlot({2});
    EXPECT_THAT(shadedCells(), testing::ElementsAre(0, 1));
}

}  // namespace
}  // namespace game
