// Saves that the game was closed on at an awkward moment, opened again with every view in place.

#include <gmock/gmock.h>

#include "game/player/PlayerPrefsKey.h"
#include "platform/storage/DeviceStore.h"
#include "tests/play/BoardPlayTest.h"

namespace game {
namespace {

using testing::ElementsAre;
using ComingBackTest = BoardPlayTest;

constexpr int kStrawberry = 101002;
constexpr int kBlender = 10004;
constexpr int kBeehive = 140004;
constexpr int kHoney = 141001;
constexpr int kTimedChest = 1001;

TEST_F(ComingBackTest, WhatFellDueWhileClosedHappensOnce) {
    const int tool = 0, bubble = 2, chest = 4, hive = 45;
    StartWith({{tool, kBlender}, {1, kStrawberry}, {bubble, kStrawberry}, {chest, kTimedChest}, {hive, kBeehive}}, [&] {
        // All four timers end 600 seconds from now and the game reopens 3600 seconds later, so
        // nothing is due when the save is written and everything is 3000 seconds overdue when it
        // is read.
        const std::int64_t soon = DateTime::Now().AddSeconds(600).Ticks();
        Player().Cooker->AddCookerData(tool, 1);
        // The strawberry of slot 1 has just gone into the blender, so its board record is removed
        // by hand; otherwise it would be both in the tool and on the board.
        Player().Board->DeleteSlotData_byKey(1);
        Player().Cooker->StartCook_byKey(Record(tool).UID);
        // Set after the cooking has started, so that this time is the one that reaches the save.
        Player().Cooker->GetCookerItemByUID(Record(tool).UID)->CookerCompleteTimeTick = soon;
        Record(bubble).BubbleEndTicks = Record(chest).ChestOpenTimeTicks = soon;
        Record(hive).SelfRechargeCooltimeTicks = soon;
        // The times above are written straight into the records, so they are saved explicitly
        // before the restart reads them back.
        Player().SaveAllLocalData();
    });
    RestartOnBoard(TimeSpan::FromSeconds(3600));
    Play().Wait(2);

    EXPECT_TRUE(Player().Cooker->IsCookerReadyForDone(Record(tool).UID));
    EXPECT_EQ(Record(bubble).ItemIndex, Metadata::IngameItem.GetInfo(kStrawberry)->bubble_timeout_item);
    EXPECT_TRUE(Record(chest).ChestOpened);
    // Equality catches both a recharge that was missed and one that ran a second time and left
    // more honey than the maximum.
    EXPECT_EQ(Player().Board->GetExistQuestItemCount(kHoney),
              Metadata::IngameItem.GetInfo(kBeehive)->recharge_self_max_value());
    // Each slot must have a view exactly when its record holds an item, so neither a leftover view
    // nor an unseen item passes. The slot number is printed on failure.
    for (int slot = 0; slot < BoardDataItem::kSlotCount; ++slot)
        EXPECT_EQ(static_cast<bool>(Board().FindItem(slot)), !Record(slot).IsEmpty()) << slot;
}

TEST_F(ComingBackTest, AFinishedWaveWithoutARewardGoesOn) {
    StartWith({}, [] {
        // Wave 18 has no orders left and already counts as completed, so nothing the player does
        // could finish it; opening the save has to move on to 19 by itself.
        SetOrders(18, {});
        Player().Quest->GetQuestDataItem()->LastCompleteQuestWave = 18;
    });
    EXPECT_THAT(Player().Quest->GetOnlyShowingQuestIndex(), ElementsAre(19));
}

TEST_F(ComingBackTest, AShopThatWasNeverSetUpGetsItsOffers) {
    StartWith({}, [] { SetOrders(GameDefine::open_questwave_shop + 1, {}); });
    for (int slot = 1; slot <= 6; ++slot) EXPECT_GT(Player().Shop->GetDailyDealItemIndex(slot), 0);
    EXPECT_FALSE(Player().Quest->GetOnlyShowingQuestIndex().empty());
}

TEST_F(ComingBackTest, LostPartsComeBackFromTheAccount) {
    const Layout layout{{3, kStrawberry}, {9, kBlender}};
    StartWith(layout);
    Player().UserData->AddJewel(123);
    const int jewels = Player().UserData->Jewel();
    // The account must hold the jewels and the board before the device's two parts are overwritten
    // below, because the restart can only get them back from there.
    Play().Wait(2);
    for (const char* key : {PlayerPrefsKey::UserData, PlayerPrefsKey::UserData_Board})
        platform::DeviceStore::Current().SetString(key, "");
    Settle();
    RestartOnBoard();
    EXPECT_EQ(Items(), layout);
    EXPECT_EQ(Player().UserData->Jewel(), jewels);
}

}  // namespace
}  // namespace game
