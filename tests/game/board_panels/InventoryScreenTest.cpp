/*
 * Plays the inventory screen: items are dragged from the board onto its button, sorted, inspected
 * and taken out, and further places are bought with jewels. Store() and Open() drive the game as a
 * player would, while Stored() reads the saved list and not the cells on screen. A sort is
 * therefore visible to the tests as a new order of the records themselves.
 */
#include "game/board_panels/InventoryManage.h"
#include "tests/game/board_panels/PanelsPlayTest.h"

namespace game {
namespace {

using testing::ElementsAre;

class InventoryScreenTest : public PanelsPlayTest {
protected:
    void Store(int slot) {
        Play().Drag(Cell(slot).GetNode(), *Play().Find("InventoryButton"));
        Settle();
    }
    void Open() {
        Play().Tap(*Play().Find("InventoryButton"));
        Settle();
    }
    static std::vector<int> Stored() {
        std::vector<int> items;
        for (const auto& record : Player().Inventory->GetItemIndexList()) items.push_back(record->ItemIndex);
        return items;
    }
    static Node& FirstPlace() { return *DataStack_InGame::Current()->InventoryManage->GetFirstSlot(); }
};

TEST_F(InventoryScreenTest, StoresSortsAndTakesOut) {
    Start({{10, kGrapes}, {11, kStrawberry}, {12, kBanana}});
    for (const int slot : {10, 11, 12}) Store(slot);
    Open();
    EXPECT_EQ(TextOf("InventoryScreen/Fill"), "3/4");
    // The items went in as grapes, strawberry, banana, so opening the screen has already sorted
    // them by the default rule.
    EXPECT_THAT(Stored(), ElementsAre(kStrawberry, kBanana, kGrapes));

    Tap("InventoryScreen/Sort");
    Play().TapText(Localization::Get("inventory_sort_by_level"));
    Settle();
    // Sorted by level, the highest item comes first, so this tap takes out the grapes, which land
    // in cell 0.
    Play().Tap(FirstPlace());
    Settle();
    EXPECT_EQ(Items(), (Layout{{0, kGrapes}}));
    EXPECT_THAT(Stored(), ElementsAre(kBanana, kStrawberry));

    Tap("InventoryScreen/Basket");
    EXPECT_FALSE(DataStack_InGame::Current()->IsInventoryOpening);
    Open();
    // The chosen order lasts for one opening; the next one sorts by quest condition again.
    EXPECT_EQ(TextOf("InventoryScreen/Sort"), Localization::Get("inventory_sort_by_quest_condition"));
    EXPECT_THAT(Stored(), ElementsAre(kStrawberry, kBanana));
}

TEST_F(InventoryScreenTest, TheInformationMarkLeavesTheItemStored) {
    Start({{10, kBanana}});
    Store(10);
    Open();
    Tap("InventoryItem/Info");
    EXPECT_TRUE(Popups().GetOpenedItemDescriptionPopup());
    EXPECT_THAT(Stored(), ElementsAre(kBanana));
}

TEST_F(InventoryScreenTest, APlaceCostsItsLabel) {
    // The first place costs 10 and leaves 19, which is too little for the next.
    Start({}, [] { Wallet().Jewel = 29; });
    Open();
    EXPECT_EQ(TextOf("ForSale/Buy"), "10");
    // Two quick taps buy one place: 29 - 10 = 19, and the capacity goes from 4 to 5.
    DoubleTap("ForSale/Buy");
    EXPECT_EQ(Wallet().Jewel, 19);
    EXPECT_EQ(TextOf("InventoryScreen/Fill"), "0/5");

    Tap("ForSale/Buy");
    EXPECT_TRUE(ShowsKey("toast_message_not_enough_jewel"));
    EXPECT_EQ(Wallet().Jewel, 19);
}

TEST_F(InventoryScreenTest, ItStaysShutBeforeItsWave) {
    Start({}, [] { SetOrders(20, {20}); });
    EXPECT_FALSE(Play().Find("InventoryButton"));
    // The button is absent at this wave, so the call goes past it to show that the method refuses
    // by itself.
    DataStack_InGame::Current()->InventoryManage->OpenInventory();
    EXPECT_FALSE(Play().Find("InventoryScreen"));
}

}  // namespace
}  // namespace game
