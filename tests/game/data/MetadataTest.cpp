/*
 * Checks the game tables as a whole: how a load spreads over frames, what a bad cell does to it,
 * and how repeated keys, kinds of value and lock levels are treated. The tests work on the static
 * Metadata and GameDefine, so they rely on the TableTest fixture to fill and clear the tables
 * around each of them. LoadWith runs a complete load with one altered cell, while Refill swaps the
 * rows of a single table and leaves the others alone.
 */
#include "game/data/reader/CSVReader.h"
#include "tests/game/data/TableTest.h"

namespace game {
namespace {

using namespace testing;

using MetadataTest = TableTest;

TEST_F(MetadataTest, InitLoadsOneTableAFrame) {
    const Task<> loading = Metadata::Init();
    EXPECT_FALSE(Metadata::InitDone());
    EXPECT_GT(Metadata::Define.GetValue("start_energy"), 0);
    EXPECT_FALSE(Metadata::IngameItem.IsValidIndex(1));
    RunFrame();
    EXPECT_TRUE(Metadata::IngameItem.IsValidIndex(1));

    // Counting starts at 2 because the Init call did the first slice of work and the RunFrame
    // above did the second. The loop then runs 31 times to reach 33; the limit of 100 ends it if
    // the load never finishes.
    int frames = 2;
    for (; !Metadata::InitDone() && frames < 100; ++frames) RunFrame();
    EXPECT_EQ(frames, 33);
    EXPECT_EQ(Metadata::IngameItemCollection.SourceItems.At("FRUIT").front()->key, 101001);
    EXPECT_THAT([] { CSVReader::Read("CutScene"); }, ThrowsTableError("CutScene"));
}

TEST_F(MetadataTest, AFailedLoadStopsAtTheBadRow) {
    // The row is picked by its level, not its idx. Rows 1 and 2 were parsed before the error and
    // stay in UserLevel. Inventory already has its rows by then, while OutGameQuest is still
    // empty.
    EXPECT_THAT([] { LoadWith({"UserLevel", "3", "free_reward_items", "22", "level"}); },
                ThrowsTableError("Table UserLevel, row 3, column free_reward_items"));
    EXPECT_FALSE(Metadata::InitDone());
    EXPECT_FALSE(Metadata::Inventory.infos.empty());
    EXPECT_THAT(Metadata::UserLevel.infos.Keys(), ElementsAre(1, 2));
    EXPECT_TRUE(Metadata::OutGameQuest.infos.empty());
}

TEST_F(MetadataTest, BadDataFailsTheLoadAndSaysWhere) {
    const CellEdit edits[] = {
        {"IngameQuest", "4", "need_count", "1"},
        {"IngameQuest", "4", "need_count", ""},
        {"IngameQuest", "4", "need_item", "-1"},
        {"IngameItemCooker", "11004", "ingredient_items", ""},
        {"IngameItemCooker", "11004", "result_item_idx", "20001"},
        {"IngameItemCollection", "2", "category", "FRUIT_BASKET"},
        {"UserLevel", "2", "levelpass_reward_item", "21_x", "level"},
        {"UserLevelPassGroup", "2", "start_level", "2"},
        {"ShopIAP", "102", "product_id", "qb2_jewel_1", "id"},
        {"ShopIAP", "301", "reward_item_fixed", "21", "id"},
        {"ShopItemChest", "2", "slot", "1", "slot"},
        {"ShopItemDailyFree", "2", "reward_weight", "", "slot"},
        {"ShopItemDailyDeal", "4", "reward_weight", "", "slot"},
        {"DailyQuest", "1", "mission_type", ""},
        {"AdjustEventToken", "2", "event_name", "aj_app_open"},
        {"Define", "mainboard_init_boxes", "value", "1"},
    };
    for (const CellEdit& edit : edits) {
        // Two matchers leave the row between table and column open. The comma after the table name
        // keeps a longer name with the same beginning from matching.
        EXPECT_THAT([&] { LoadWith(edit); },
                    AllOf(ThrowsTableError("Table " + edit.table + ","), ThrowsTableError("column " + edit.column)));
    }
    EXPECT_THAT([] { Refill(Metadata::World, "idx,name_key\n1,a"); }, ThrowsTableError("row 1, column prefab_name"));
}

TEST_F(MetadataTest, SomeTablesKeepTheFirstOfARepeatedKey) {
    Refill(Metadata::IngameTabReward, "idx,used_reward_type,used_reward_value\n1,Gold,5\n1,Gold,9");
    EXPECT_EQ(Metadata::IngameTabReward.GetInfo(1)->used_reward_value, 5);
    EXPECT_THAT(Log::TakeErrors(), IsEmpty());

    // Renaming idx 2 to 1 makes the second quest a repeat. It is logged and dropped before it
    // reaches the wave index, so wave 2 has no list at all. IngameTabReward above drops its repeat
    // without logging.
    LoadWith({"IngameQuest", "2", "idx", "1"});
    EXPECT_THAT(Log::TakeErrors(), ElementsAre(HasSubstr("already exist data, key: 1, i: 2")));
    EXPECT_EQ(Metadata::IngameQuest.GetInfo(1)->wave_idx, 1);
    EXPECT_EQ(Metadata::IngameQuest.GetQuestIndexList_byWaveID(2), std::nullopt);
}

TEST_F(MetadataTest, DefineSortsValuesByKind) {
    const DefineInfo& define = Metadata::Define;
    // Each row takes a different path: spaces around a key are trimmed, "5;6" becomes a list, "5;"
    // stays text, and an empty value reads as -1 through GetFloat. The last row repeats "one", so
    // its 6 is logged and the 5 stays.
    Refill(Metadata::Define, "idx,value\n one ,5\nlist,5;6\nopen,5;\nhalf,0.5\nday,2027-01-04\nempty,\none,6");
    EXPECT_THAT(Log::TakeErrors(), ElementsAre(HasSubstr("duplicate value, key: one, value: 6")));
    EXPECT_EQ(define.GetValue("one"), 5);
    EXPECT_THAT(define.GetValueArr("one"), IsEmpty());
    EXPECT_THAT(define.GetValueArr("list"), ElementsAre(5, 6));
    EXPECT_EQ(define.GetStringValue("open"), "5;");
    EXPECT_EQ(define.GetFloat("half"), 0.5f);
    EXPECT_EQ(define.GetFloat("one"), 5.0f);
    EXPECT_EQ(define.GetFloat("empty"), -1.0f);
    EXPECT_EQ(define.GetDateTimeValue("day"), DateTime(2027, 1, 4));
    EXPECT_EQ(define.GetDateTimeValue("half"), std::nullopt);
}

TEST_F(MetadataTest, LockLevelsBecomeSlotLists) {
    // A value's position is its slot and the value is the level that opens it. Slots 0 and 1 have
    // level 0, so they are absent from the flat list but still grouped under 0 in the map.
    LoadWith({"Define", "mainboard_level_locked_slots", "value", "0;0;5;5;10"});
    EXPECT_THAT(GameDefine::mainboard_level_locked_slots, ElementsAre(2, 3, 4));
    const OrderedMap<int, std::vector<int>> byLevel = {{0, {0, 1}}, {5, {2, 3}}, {10, {4}}};
    EXPECT_EQ(GameDefine::mainboard_level_locked_slots_dict, byLevel);
}

}  // namespace
}  // namespace game
