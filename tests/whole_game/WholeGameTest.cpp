// Plays from an empty data folder to the end, at a person's pace, and prints the curve.
#include <iostream>

#include "game/core/Helper.h"
#include "game/data/Metadata.h"
#include "game/player/InfoManager.h"
#include "tests/play/PlayTest.h"
#include "tests/play/autoplay/Autoplayer.h"
#include "tests/play/autoplay/PlayJournal.h"

namespace game {
namespace {

constexpr double kThinkingTime = 1.2;
/// What counts as a grind. Both leave room for bad luck.
constexpr int kMostMovesInAWave = 800;
constexpr double kMostHoursWaitedInAWave = 3;

Ptr<InfoManager> Player() {
    return InfoManager::Instance();
}

/// The parameter is the seed.
class WholeGameTest : public PlayTest, public testing::WithParamInterface<int> {
protected:
    // Set while the fixture is built, so the seed is in place before the test body calls `Play()`.
    WholeGameTest() { options_.seed = GetParam(); }
    // Printed from the destructor, so the curve also appears when an expectation has failed.
    ~WholeGameTest() override { std::cout << journal_.Describe(); }

    // The three kinds of waiting count together: an hour of each makes 3, which still passes, as
    // both limits are inclusive.
    void ExpectNoGrind() const {
        for (const auto& [number, wave] : journal_.Waves()) {
            const TimeSpan waited = wave.waitedForEnergy + wave.waitedForGenerators + wave.waitedForCooking;
            EXPECT_LE(wave.moves, kMostMovesInAWave) << "wave " << number;
            EXPECT_LE(waited.TotalHours(), kMostHoursWaitedInAWave) << "wave " << number;
        }
    }

    void ExpectEveryRuleCameUp() const {
        constexpr int kShopGift = 1051;
        for (const auto& [key, item] : Metadata::IngameItem.infos) {
            // An index of -1 means that the item has no such rule. A tab reward counts at level 1
            // only, so the higher levels need not be used on its account.
            const bool hasOwnRule = item.special_merge_idx != -1 || item.chest_idx != -1 || item.dispose_idx != -1 ||
                                    (item.tab_reward_idx != -1 && item.level == 1);
            if (hasOwnRule && key != kShopGift) EXPECT_TRUE(journal_.WasUsed(key)) << "item " << key;
        }
        EXPECT_GT(journal_.BubbleCount(), 0);
        EXPECT_TRUE(Player()->UserData->IsEnergyTutorialAllDone()) << "the energy never ran out";
        // Every slot must have been opened by the end; a single lock or box left over fails with
        // its slot number.
        for (int slot = 0; slot < Helper::kBoardColumns * Helper::kBoardRows; ++slot) {
            const Shared<SlotDataItem> cell = Player()->Board->GetSlotData_byKey(slot);
            EXPECT_FALSE(cell->IsLock || cell->IsBox) << "slot " << slot;
        }
    }

    PlayJournal journal_;
};

TEST_P(WholeGameTest, IsFinishedWithoutPaying) {
    Autoplayer player(Play());
    player.thinkingTime = kThinkingTime;
    // Must be set before the play starts: the checks for grind and for used rules know only what
    // the journal was told.
    player.onBoardMove = [this](const BoardMove& move) { journal_.Note(move); };
    player.PlayToEnd();

    // Levels count from 1, so the number of levels is also the last level.
    EXPECT_EQ(Player()->UserData->GetLevel(), Metadata::UserLevel.GetUserLevelInfoCount());
    ExpectNoGrind();
    ExpectEveryRuleCameUp();

    // A finished cafe opens again the next day, and its last presents can still be unpacked.
    player.onBoardMove = nullptr;
    // The journal has been judged by now and the callback is off, so the moves of this extra day
    // stay out of the printed curve.
    Play().Restart(TimeSpan::FromDays(1));
    // Plays on until the list of rewards is empty; the game must still count as finished after
    // that.
    player.PlayUntil([] { return Player()->RewardList->GetCurrentItemCount() == 0; });
    EXPECT_TRUE(Autoplayer::HasFinished());
}

// These two seeds run every time, each as a whole game of its own.
INSTANTIATE_TEST_SUITE_P(Seeds, WholeGameTest, testing::Values(1, 2), testing::PrintToStringParamName());
// GoogleTest skips names that begin with DISABLED_ unless told to run them too. The range leaves
// out its end, so these are the eighteen seeds from 3 to 20.
INSTANTIATE_TEST_SUITE_P(DISABLED_Soak, WholeGameTest, testing::Range(3, 21), testing::PrintToStringParamName());

}  // namespace
}  // namespace game
