/*
 * Checks weighted picking and the random helpers next to it. The selector tests replace chance
 * with a fixed draw or with zero ratios, so that each pick is known beforehand; the helpers run on
 * a seeded generator and are judged over many rounds.
 */
#include "game/core/SimpleRatioSelector.h"

#include <gmock/gmock.h>

#include "game/core/RandomUtils.h"
#include "game/core/utils/Shuffle.h"

namespace game::Pellwick::Utils {
namespace {

TEST(SimpleRatioSelectorTest, EachEntryCoversAsManyDrawsAsItsRatio) {
    SimpleRatioSelector<char> selector;
    selector.AddItem('A', 3);
    selector.AddItem('B', 0);
    selector.AddItem('C', 2);
    std::string picks;
    // A covers draws 0 to 2 and C covers 3 and 4, while B with ratio 0 covers none. The draws -1
    // and 5 lie outside and fall to the nearest end, A and C.
    for (int draw = -1; draw <= 5; ++draw) picks += selector.SelectRandom([=](int, int) { return draw; }, false);
    EXPECT_EQ(picks, "AAAACCC");
}

TEST(SimpleRatioSelectorTest, DrawsWithRemovalRunOutAndStartOverFromTheSavedPool) {
    SimpleRatioSelector<int> selector;
    selector.AddItem(7, 0);
    selector.AddItem(8, 0);
    selector.SaveItems();
    // With ratios of 0 the entries come out in the order they were added, without a random source;
    // the third draw finds the pool empty and gives int's default, 0.
    for (const int expected : {7, 8, 0}) EXPECT_EQ(selector.SelectRandom(nullptr, true), expected);
    selector.RestoreItems(true);
    EXPECT_EQ(selector.RemainingCount(), 2);
    selector.RestoreItems(false);
    EXPECT_EQ(selector.RemainingCount(), 0);
}

TEST(SimpleRatioSelectorTest, RemovingAnItemTakesOnlyItsFirstEntry) {
    SimpleRatioSelector<int> selector;
    selector.AddItem(7, 3);
    selector.AddItem(7, 4);
    selector.RemoveItem(7);
    selector.RemoveItem(9);
    // The total is worked out on saving, not on adding or removing: it is still 0 here, and then 4
    // from the entry that is left.
    EXPECT_EQ(selector.GetTotalRatio(), 0);
    selector.SaveItems();
    EXPECT_EQ(selector.GetTotalRatio(), 4);
}

TEST(RandomUtilsTest, PicksAndShufflesKeepToTheSource) {
    Random::Seed(1);
    EXPECT_EQ(RandomUtils::RandomSelect(std::vector<int>()), 0);
    const OrderedMap<int, char> map{{1, 'a'}, {2, 'b'}, {3, 'c'}};
    std::set<int> picked;
    std::set<std::vector<int>> orders;
    for (int i = 0; i < 100; ++i) {
        picked.insert(RandomUtils::RandomSelect(map).first);
        const auto shuffled = DictionaryExtensions::Shuffle(map);
        // Shuffling changes the order of the keys, but each value stays with its key.
        EXPECT_EQ(shuffled.At(2), 'b');
        orders.insert(shuffled.Keys());
    }
    EXPECT_THAT(picked, testing::ElementsAre(1, 2, 3));
    // Three keys have 3! = 6 orders, and a hundred shuffles must reach them all; the fixed seed
    // makes the result repeatable.
    EXPECT_EQ(orders.size(), 6u);
}

}  // namespace
}  // namespace game::Pellwick::Utils
