/*
 * Plays the board at random and checks that the item views still agree with the records. Each
 * action picks a cell and taps, drags, restocks, reopens the board, skips time or starts cooking,
 * without waiting for earlier moves to finish. After a hundred actions the board gets time to come
 * to rest, and only then are views and records compared. The test's parameter seeds both the game
 * and the player's choices.
 */
#include "engine/base/Random.h"
#include "game/ui/BackButtonManager.h"
#include "tests/game/board/BoardTest.h"

namespace game {
namespace {

constexpr int kRounds = 30, kActionsPerRound = 100;
// First fruits and first drinks are listed twice, so each is drawn 2 times in 24 and pairs to
// merge turn up more often.
constexpr int kStock[] = {kFruit1,   kFruit1,       kFruit2,      kFruit3,    kDrink1,    kDrink1,
                          kBasket,   kTrolley,      kBeehive,     kBlender,   kLevelUp,   kSplit,
                          kClone,    kRefill,       kCoin,        kJewel,     kRestSkip,  kCookSkip,
                          kCoinBank, kSkipRecharge, kSkipCooking, kSlowChest, kOpenChest, kFruitCrate};

/// A restless player, who never waits for anything to land. The parameter is the seed.
class RandomPlayTest : public BoardTest, public testing::WithParamInterface<int> {
protected:
    // The upper bound is excluded for whole numbers, so the last slot drawn is kSlotCount - 1.
    int AnySlot() { return random_.Range(0, BoardDataItem::kSlotCount); }

    /// Mostly one where something can happen.
    int LivelySlot() {
        int slot = AnySlot();
        // At most five draws in all. The last one stands even if its item cannot be moved, so
        // locked and empty cells are touched now and then.
        for (int tries = 0; tries < 4 && !Cell(slot).IsItemMovable(); ++tries) slot = AnySlot();
        return slot;
    }

    Vec2 Near(int slot) {
        return Vec2(Cell(slot).Position()) + Vec2(random_.Range(-65.0f, 65.0f), random_.Range(-65.0f, 65.0f));
    }

    int TwinOf(int slot) {
        for (const auto& [other, item] : Items()) {
            if (other != slot && item == Record(slot).ItemIndex) return other;
        }
        // Without a twin the drag goes anywhere, so it may become a move or a swap instead of a
        // merge.
        return AnySlot();
    }

    void Drag(int from, Vec2 to) {
        Play().Press(Near(from));
        Play().MoveTo(to);
        // Between 0 and 11 frames, so some drops come at once and others after the item has been
        // held for a while.
        Play().RunFrames(random_.Range(0, 12));
        Play().Release();
    }

    /// Keeps the board supplied with every kind of item, and now and then makes room.
    void Restock(int slot) {
        if (Cell(slot).IsFree()) {
            Board().CreateItemFromRewardList(kStock[random_.Range(0, static_cast<int>(std::size(kStock)))], {},
                                             Cell(slot));
        } else if (Record(slot).IsUsable() && Record(slot).CookerIndex == -1 && !Record(slot).IsEmpty()) {
            // Tools are kept: an item with a cooker index never gets here, nor does one that is
            // not usable.
            Cell(slot).RemoveItem();
        }
    }

    void Act() {
        const int slot = LivelySlot();
        // Out of 100 actions about 30 are taps, 25 drags to a twin, 20 drags to a random cell, 3
        // drags to any point of the screen, 16 restocks, and 2 each reopen the board, skip time
        // and start cooking.
        const int choice = random_.Range(0, 100);
        if (choice < 30) {
            // One to four taps, so an item can be selected and then used several times in a row.
            for (int taps = random_.Range(1, 5); taps > 0; --taps) Play().TapAt(Near(slot));
        } else if (choice < 55) {
            Drag(slot, Near(TwinOf(slot)));
        } else if (choice < 75) {
            Drag(slot, Near(AnySlot()));
        } else if (choice < 78) {
            Drag(slot, {random_.Range(0.0f, kScreenWidth), random_.Range(0.0f, kScreenHeight)});
        } else if (choice < 94) {
            Restock(slot);
        } else if (choice < 96) {
            Board().CloseBoard();
            Board().OpenBoard();
        } else if (choice < 98) {
            Play().Skip(TimeSpan::FromSeconds(random_.Range(10, 200)));
        } else {
            for (const auto& [uid, cooker] : CookerTable(Player().Cooker->GetCookerData()))
                Player().Cooker->StartCook_byKey(uid);
        }
    }

    RandomGenerator random_{static_cast<uint64_t>(GetParam())};
};

TEST_P(RandomPlayTest, ViewsAndRecordsAgreeAfterThousandsOfTouches) {
    options_.seed = GetParam();
    // The board of a new player, with its boxes, locks and dust, late enough for bubbles.
    EnterGameAsRegular(Play(), [] {
        SetOrders(21, {21, 22});
        Player().UserData->userDataItem->Level = 9;
        // More than the taps can spend: 3000 actions of at most four taps make 12000, at one
        // energy for each item produced.
        Player().UserData->userDataItem->Energy = 100000;
        FindEveryItem();
    });
    RestartOnBoard();
    for (auto& [index, item] : Metadata::IngameItem.infos) item.bubble_probability = 3000;

    // The comparison of views and records need not end the test by itself, so the loop stops after
    // the first round that failed.
    for (int round = 0; round < kRounds && !HasFailure(); ++round) {
        for (int action = 0; action < kActionsPerRound; ++action) Act();
        // Views lag behind their records while items fly, so comparing earlier would report
        // differences that are no errors.
        ASSERT_TRUE(Play().WaitUntil(IsBoardAtRest, 5)) << "round " << round;
        ASSERT_EQ(BackButtonManager::Instance()->PopupCount(), 0) << Play().DescribeUi();
        ExpectViewsMatchRecords();
    }
    // Guards against a run that passes because its touches had no effect: new items must have been
    // given UIDs.
    EXPECT_GT(Player().Board->UIDCount, 200) << "The touches hardly did anything";
}

INSTANTIATE_TEST_SUITE_P(Seeds, RandomPlayTest, testing::Values(1, 2));

}  // namespace
}  // namespace game
