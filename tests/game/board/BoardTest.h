#pragma once

#include "engine/audio/Mixer.h"
#include "engine/text/Localization.h"
#include "tests/play/BoardPlayTest.h"

namespace game {

// Items of the real tables.
inline constexpr int kCoin = 1, kCoins = 3, kJewel = 12, kEnergy = 22, kInfiniteEnergy = 31;
inline constexpr int kRestSkip = 41, kCookSkip = 51;
inline constexpr int kLevelUp = 201, kSplit = 211, kClone = 221, kSkipRecharge = 231, kSkipCooking = 241, kRefill = 251;
inline constexpr int kSlowChest = 1001, kOpenChest = 1011, kCoinBank = 2001, kFruitCrate = 2011;
inline constexpr int kBlender = 10004, kSmoothie = 20001, kCooler = 20002;
inline constexpr int kBasket = 100004, kTrolley = 120004, kBeehive = 140004;
inline constexpr int kFruit1 = 101001, kFruit2 = 101002, kFruit3 = 101003, kFruit4 = 101004, kTopFruit = 101008;
inline constexpr int kDrink1 = 111001, kDrink2 = 111002, kCoffee1 = 121001, kHoney1 = 141001;

class BoardTest : public BoardPlayTest {
protected:
    static void ExpectBoard(const Layout& expected) {
        EXPECT_EQ(Items(), expected);
        ExpectViewsMatchRecords();
    }

    /// The board is this now, and still after the game has been killed.
    void ExpectSavedBoard(const Layout& expected) {
        ExpectBoard(expected);
        RestartOnBoard();
        ExpectBoard(expected);
    }

    /// Selects the cell and then uses its item.
    void Use(int slot) {
        TapCell(slot);
        TapCell(slot);
    }

    void ExpectToast(const std::string& key) { EXPECT_TRUE(Play().Shows(Localization::Get(key))) << key; }

    /// From now on `sounds_` lists the clips that start.
    void Listen() {
        Engine::System<Mixer>().started.Add([this](const AudioClip& clip) { sounds_.push_back(clip.Name()); });
    }

    /// These items, and one that never merges in every other cell.
    static Layout FullBoardWith(Layout items) {
        for (int slot = 0; slot < BoardDataItem::kSlotCount; ++slot) items.emplace(slot, kTopFruit);
        return items;
    }

    static void PutInBubble(int slot) { Record(slot).BubbleEndTicks = DateTime::Now().AddSeconds(60).Ticks(); }

    static void Exhaust(int slot, double restSeconds) {
        Record(slot).RechargeRemainCount = 0;
        Record(slot).LastRechargeTimeTicks = DateTime::Now().Ticks();
        Record(slot).RechargeCooltimeTicks = DateTime::Now().AddSeconds(restSeconds).Ticks();
    }

    static std::vector<int> IngredientsIn(int slot) {
        return Player().Cooker->GetCookerIngredientData_byKey(Record(slot).UID);
    }

    std::vector<std::string> sounds_;
};

}  // namespace game
