/*
 * Checks the item tables and those hanging on them: chains, generators, chests, recipes, special
 * merges and the collection book. Tests start from the real tables and either change one cell with
 * LoadWith or replace a whole table with a few rows through Refill. What the player has found or
 * been rewarded for is set on `player`, and the tables consult it at the time of the call.
 */
#include "tests/game/data/TableTest.h"

namespace game {
namespace {

using namespace testing;

using ItemTablesTest = TableTest;

// The lowest blender, as GetCookerMinLevel confirms below; recipes are listed under it.
constexpr int kBlender = 10004;

// Keeps the pool's order, so tests can compare positions as well as weights.
std::vector<std::pair<int, int>> EntriesOf(const Shared<ItemSelector>& pool) {
    std::vector<std::pair<int, int>> entries;
    for (const auto& entry : pool->Items()) entries.emplace_back(entry->item, entry->ratio);
    return entries;
}

TEST_F(ItemTablesTest, ChainsAreSortedByLevel) {
    // Moves the first fruit to the end of its chain: it becomes the last item, 20 becomes the
    // highest level, and no fruit of level 1 is left.
    LoadWith({"IngameItem", "101001", "level", "20"});
    const auto& items = Metadata::IngameItem;
    EXPECT_EQ(items.GetCategoryItems("FRUIT").back()->key, 101001);
    EXPECT_EQ(items.GetMaxLevel_byCategory("FRUIT"), 20);
    EXPECT_FALSE(items.GetInfo("FRUIT", 1));
    EXPECT_EQ(items.GetMaxLevel_byCategory("NOTHING"), -1);
    EXPECT_EQ(items.GetCookerMinLevel("BLENDER")->key, kBlender);
    // Unlike the highest level, which is -1 for an unknown category, a missing cooker throws.
    EXPECT_ANY_THROW(items.GetCookerMinLevel("NOTHING"));
    EXPECT_EQ(items.GetCategoryCookerItems("BLENDER").front()->key, 20001);
    EXPECT_TRUE(items.IsCookerOrGenerator("BEEHIVE"));
    EXPECT_FALSE(items.IsCookerOrRechargeItem("BEEHIVE"));
}

TEST_F(ItemTablesTest, AGeneratorLinkWinsOverAChestLink) {
    // Gives a basket that already has a recharge row a chest link as well; its tap count and its
    // items must still come from the recharge row.
    LoadWith({"IngameItem", "100004", "chest_idx", "1001"});
    const auto basket = Metadata::IngameItem.GetInfo(100004);
    EXPECT_EQ(basket->TabMaxCount(), Metadata::IngameItemRecharge.GetInfo(100004)->recharge_max_value);
    EXPECT_THAT(basket->created_items(), ElementsAre(101001));
    EXPECT_EQ(Metadata::IngameItem.GetInfo(1)->TabMaxCount(), 1);
    EXPECT_EQ(Metadata::IngameItem.GetInfo(101001)->TabMaxCount(), 0);
    EXPECT_FALSE(Metadata::IngameItem.GetInfo(101001)->created_selector());
}

TEST_F(ItemTablesTest, ItemsWithoutAWeightWeighNothing) {
    Refill(Metadata::IngameItemDispose,
           "idx,recharge_time,use_count,created_items,created_item_weight\n1,,3,7;8;9,5;5");
    const auto disposable = Metadata::IngameItemDispose.GetInfo(1);
    // Three items but two weights: the last stays in the pool with weight 0. The table also has no
    // destroy_next_idx column, which reads as -1.
    EXPECT_THAT(EntriesOf(disposable->created_selector), ElementsAre(Pair(7, 5), Pair(8, 5), Pair(9, 0)));
    EXPECT_EQ(disposable->destroy_next_idx, -1);
}

TEST_F(ItemTablesTest, ShowingAChestChangesNeitherItsRowNorItsOdds) {
    Refill(Metadata::IngameItemChest,
           "idx,openned_time,skip_cost_ads,use_count,created_items,created_item_weight,created_select_items\n"
           "1001,0,false,3,,,11;12;13\n1002,0,false,3,1,99,11;12");
    const auto chest = Metadata::IngameItem.GetInfo(1001);
    player.found = {12};
    EXPECT_THAT(chest->created_items(), ElementsAre(12));
    player.found.insert(13);
    // Had the first call cut the row's own list down to what was found, 13 would now be missing.
    EXPECT_THAT(chest->created_items(), ElementsAre(12, 13));
    EXPECT_THAT(EntriesOf(Metadata::IngameItemChest.GetDynamicRandomItemSelector(1001)),
                ElementsAre(Pair(12, 10), Pair(13, 10)));
    // Found items come first, and all weigh 10 here, even item 1, whose row says 99.
    EXPECT_THAT(EntriesOf(Metadata::IngameItemChest.GetDynamicRandomItemSelector(1002)),
                ElementsAre(Pair(12, 10), Pair(1, 10)));
    EXPECT_FALSE(Metadata::IngameItemChest.GetDynamicRandomItemSelector(5));
}

TEST_F(ItemTablesTest, ARecipeIsItsIngredientsInAnyOrder) {
    const auto& cooker = Metadata::IngameCooker;
    Refill(Metadata::IngameCooker,
           "idx,result_item_idx,ingredient_items,is_cancelable\n"
           "10004,20001,110002;1000,true\n10004,20002,10001;10002,true\n10004,20003,1000;1000,true\n"
           "10004,21001,5,true\n10004,20004,10002;10001,true");
    // The last row has the ingredients of 20002 in another order, so it is refused as a duplicate
    // and 20002 keeps its place.
    EXPECT_THAT(Log::TakeErrors(), ElementsAre(HasSubstr("20004")));

    std::vector<int> ingredients = {110002, 1000};
    // Asked for the next blender up, which has no rows of its own, yet finds the recipe listed
    // under the first one.
    EXPECT_EQ(cooker.GetCookResult_byIngredient(kBlender + 1, ingredients), 20001);
    // The lookup sorts the caller's list in place; Equals below is given the sorted list.
    EXPECT_THAT(ingredients, ElementsAre(1000, 110002));
    // Sorted and written without a separator, 1000 and 110002 give 1000110002, and so do 10001 and
    // 10002. The numbers have to be compared one by one.
    EXPECT_EQ(cooker.GetCookResult_byIngredient(kBlender, {10002, 10001}), 20002) << "the same digits as 20001's";
    EXPECT_EQ(cooker.GetCookResult_byIngredient(kBlender, {1000, 1000}), 20003);
    // How often an ingredient occurs matters: 20003 needs 1000 twice.
    EXPECT_EQ(cooker.GetCookResult_byIngredient(kBlender, {1000}), -1);
    EXPECT_EQ(cooker.GetCookResult_byIngredient(kBlender, {5}), -1) << "a dish of another tool";
    EXPECT_EQ(cooker.GetCookResult_byIngredient(11004, ingredients), -1);
    EXPECT_TRUE(cooker.allAvailableRecipes.front().Equals(kBlender, ingredients));

    // Each ingredient is named once, although the recipe uses it twice.
    EXPECT_THAT(cooker.GetIngredientIndexs(20003), ElementsAre(1000));
    EXPECT_FALSE(cooker.IsOverLimitIngredientCount(kBlender, 4));
    EXPECT_TRUE(cooker.IsOverLimitIngredientCount(kBlender, 5));
    // A tool without recipes takes nothing, so even 0 is over its limit.
    EXPECT_TRUE(cooker.IsOverLimitIngredientCount(11004, 0));
}

TEST_F(ItemTablesTest, TheFirstFilledListDecidesASpecialMerge) {
    Refill(Metadata::IngameItemSpecialMerge,
           "idx,merge_action_type,merge_action_value,white_list_idxes,white_list_categories,black_list_idxes,"
           "black_list_categories\n1,2,0,1,JEWEL,1,GOLD\n2,2,0,,GOLD,1,GOLD\n3,2,0,,,1,GOLD\n4,2,0,,,,GOLD\n5,2,0,,,,");
    // Items 1 and 2 are GOLD, 11 is not. The lists are tried in the order item white list,
    // category white list, item black list, category black list. Rule 1 accepts item 1 although
    // its black list names it too, because the white list is filled and decides alone. With all
    // lists empty, everything is accepted.
    const std::vector<int> accepted[] = {{1}, {1, 2}, {2, 11}, {11}, {1, 2, 11}};
    for (int rule = 1; rule <= 5; ++rule) {
        std::vector<int> targets = {1, 2, 11};
        std::erase_if(targets,
                      [&](int item) { return !Metadata::IngameItemSpecialMerge.CanUseSpecialMerge(rule, item); });
        EXPECT_EQ(targets, accepted[rule - 1]) << "rule " << rule;
    }
}

TEST_F(ItemTablesTest, TheRedDotWaitsForAnUntakenReward) {
    auto& book = Metadata::IngameItemCollection;
    Refill(book, "idx,tab_group,category\n1,7,NOTHING\n2,5,GOLD\n3,2,BLENDER");
    // Sorts the categories into the tabs, so it has to follow the refill. Tab group 7 has no tab
    // of its own and lands in Special next to 5.
    book.SetCategoryItemList();
    EXPECT_THAT(book.Special.Keys(), ElementsAre("NOTHING", "GOLD"));
    player.found = {2};
    // A GOLD item has been found but its reward not yet taken, which lights the dot; taking it
    // below puts the dot out.
    EXPECT_TRUE(book.IsRedDotOn_byCategory(CollectionTabType::Special));
    EXPECT_FALSE(book.IsRedDotOn_byCategory(CollectionTabType::CookTool));
    EXPECT_FALSE(book.IsRedDotOn_byCategory(static_cast<CollectionTabType>(7)));
    player.rewarded = {2};
    EXPECT_FALSE(book.IsRedDotOn_byCategory(CollectionTabType::Special));
}

}  // namespace
}  // namespace game
