/*
 * Checks the lookups that combine a table with the player's state: inventory slots, orders and
 * waves, levels, shop deals, draws, stamps and cutscenes. Most tests refill a table with a few
 * rows whose numbers make each possible mistake show, then set fields of `player` and compare
 * answers. Row order matters in many of them, because several lookups take the first match in the
 * table rather than the lowest.
 */
#include "tests/game/data/TableTest.h"

namespace game {
namespace {

using namespace testing;

class LookupTest : public TableTest {
protected:
    // Callers give only the rows; trailing reward columns may be left blank.
    static void RefillOrders(const std::string& rows) {
        Refill(Metadata::IngameQuest,
               "idx,wave_idx,need_item,need_count,reward_exp,guest_idx,reward_gold,reward_item_id,reward_item_count\n" +
                   rows);
    }
    // Slots 1 and 4 carry the pools that matter. Slots 2 and 3 list only item 1 but draw from the
    // pool of slot 1, and 5 and 6 likewise from that of slot 4.
    static void RefillDeals() {
        Refill(Metadata::ShopItemDailyDeal,
               "slot,reward_idx,reward_weight,limit_count\n1,101001;101002;101003;111001,1;1;1;1,1\n2,1,1,1\n3,1,1,1\n"
               "4,100001;100002,1;1,1\n5,1,1,1\n6,1,1,1");
    }
};

TEST_F(LookupTest, InventorySlotsOpenByLevelOrPrice) {
    const auto& inventory = Metadata::Inventory;
    Refill(Metadata::Inventory, "slot,need_level,jewel_cost\n1,1,-1\n4,5,-1\n3,3,50\n5,1,30\n6,9,30");
    // A cost of -1 marks a slot that opens by level alone. Slot 5 needs level 1 as well but has a
    // price, so it isn't among the first.
    EXPECT_THAT(inventory.GetInitInventorySlotIndexList(), ElementsAre(1));
    EXPECT_THAT(inventory.GetOpenInventoryList(5), ElementsAre(1, 4));
    // Of the slots within level 3, slot 3 is the only one not yet owned.
    EXPECT_THAT(inventory.GetRemainSlot({1, 5}, 3), ElementsAre(3));
    // Slots 5 and 6 both cost 30 and the earlier row wins. The -1 below marks a free slot and is
    // never matched as a price.
    EXPECT_EQ(inventory.GetSlotIndex_byJewelCount(30), 5);
    EXPECT_EQ(inventory.GetSlotIndex_byJewelCount(-1), -1);
    EXPECT_EQ(inventory.GetExistNextLevel(), 5) << "the first in the table, not the lowest";
    player.level = 9;
    EXPECT_FALSE(inventory.IsExistNextLevelInfo());
}

TEST_F(LookupTest, OrdersGroupIntoWaves) {
    const auto& orders = Metadata::IngameQuest;
    RefillOrders(
        "9,2,7;7,2;3,100,1,,,\n1,1,7,1,1,1,,,\n5,2,7,1,20,1,,,\n2,1,7,1,,1,,,\n6,2,7,1,3000,1,,,\n7,3,7,1,9,1,,,");
    // Order 9 names item 7 twice, and the counts add up: 2 + 3.
    EXPECT_EQ(orders.GetInfo(9)->need_items_info.At(7), 5);
    EXPECT_THAT(orders.GetQuestIndexList_byWaveID(2), Optional(ElementsAre(9, 5, 6)));
    // Includes the wave asked for: two orders in wave 1 and three in wave 2.
    EXPECT_EQ(orders.GetBeforeQuestCount_byWaveID(2), 5);

    player.wave = 2;
    player.completedWaves = 1;
    player.open = {9};
    player.queued = {6};
    // Wave 1 gives 1, its blank reward counting as 0. In wave 2 orders 9 and 6 are still open or
    // queued, so only order 5 adds its 20.
    EXPECT_EQ(orders.GetQuestEXPAmount(), 21);
    player.completedWaves = 2;
    player.open = player.queued = {};
    // 1 from wave 1 plus 100 + 20 + 3000 from wave 2; the 9 of wave 3 is out of reach.
    EXPECT_EQ(orders.GetQuestEXPAmount(), 3121) << "a finished wave that is still the current one counts once";

    EXPECT_FALSE(orders.GetInfo(42));
    EXPECT_THAT(Log::TakeErrors(), ElementsAre(HasSubstr("42")));
}

TEST_F(LookupTest, LevelsAndTheirRewards) {
    const auto& levels = Metadata::UserLevel;
    Refill(Metadata::UserLevel,
           "level,need_exp,free_reward_energy,free_reward_items,levelpass_reward_jewel,levelpass_reward_energy,"
           "levelpass_reward_item\n1,100,0,,0,0,21_1\n2,200,0,22_3;11_1,0,0,23_2");
    EXPECT_THAT(levels.GetUserLevel_byEXPAmount(99), ElementsAre(1, 99));
    // need_exp is what it takes to leave a level, so exactly 100 is already level 2 with nothing
    // left over.
    EXPECT_THAT(levels.GetUserLevel_byEXPAmount(100), ElementsAre(2, 0));
    EXPECT_THAT(levels.GetUserLevel_byEXPAmount(299), ElementsAre(2, 199));
    EXPECT_EQ(levels.GetFreeRewardsByLevel(2), (OrderedMap<int, int>{{22, 3}, {11, 1}}));
    EXPECT_EQ(levels.GetPremiumRewardsByLevel(2), (OrderedMap<int, int>{{23, 2}}));
    EXPECT_TRUE(levels.GetFreeRewardsByLevel(1).empty());
    // A level past the end of the table gives no rewards instead of failing.
    EXPECT_TRUE(levels.GetPremiumRewardsByLevel(3).empty());

    Refill(Metadata::UserLevelPassGroup, "idx,start_level,end_level,iap_id\n1,2,10,1\n2,11,20,2");
    // Both ends of a range belong to it, and levels outside every range answer -1.
    for (const auto& [level, group] : {std::pair(1, -1), {2, 1}, {10, 1}, {11, 2}, {21, -1}}) {
        EXPECT_EQ(Metadata::UserLevelPassGroup.GetGroupID_byLevel(level), group);
    }
}

TEST_F(LookupTest, DealsOfferOnlyWhatThePlayerHasReachedAndRepeatLast) {
    auto& deals = Metadata::ShopItemDailyDeal;
    RefillDeals();
    RefillOrders("1,1,101001,1,1,1,,,");
    deals.UpdateDailyItemRate();
    // With nothing found yet, a listed slot has no item to offer and answers 0, while a slot
    // missing from the table answers -1.
    EXPECT_EQ(deals.GetItemIndex_bySlot(1), 0);
    EXPECT_EQ(deals.GetItemIndex_bySlot(7), -1);

    player.found = {101002, 100002};
    player.open = {1};
    deals.UpdateDailyItemRate();
    // The first pool has a single item to offer, so its three slots repeat it rather than stay
    // empty.
    for (const int slot : {3, 2, 1}) EXPECT_EQ(deals.GetItemIndex_bySlot(slot), 101002);
    // Two items are available here: slots 4 and 5 share them without repeating, and only slot 6
    // has to take one again.
    EXPECT_THAT((std::vector{deals.GetItemIndex_bySlot(4), deals.GetItemIndex_bySlot(5)}),
                UnorderedElementsAre(100001, 100002));
    EXPECT_THAT(deals.GetItemIndex_bySlot(6), AnyOf(100001, 100002));
    // The open order needs 101001, which hasn't been found, so no slot is given to an order.
    EXPECT_THAT(player.orderSlots, IsEmpty());
}

TEST_F(LookupTest, DealsPreferWhatOrdersNeed) {
    auto& deals = Metadata::ShopItemDailyDeal;
    RefillDeals();
    RefillOrders("1,1,101004,1,1,1,,,\n2,1,20001;111004,1;1,1,1,,,");
    player.found = {101004, 111004, 20001};
    player.open = {1};
    deals.UpdateDailyItemRate();
    // The needed item isn't in the slot's own pool; the open order alone brings it in.
    EXPECT_EQ(deals.GetItemIndex_bySlot(3), 101004);
    // Slot 3 already covers that need, so slot 2 doesn't offer it again.
    EXPECT_NE(deals.GetItemIndex_bySlot(2), 101004);
    EXPECT_THAT(player.orderSlots, ElementsAre(3));

    player.open = {2};
    player.onSale = {111004};
    deals.UpdateDailyItemRate();
    EXPECT_NE(deals.GetItemIndex_bySlot(2), 111004) << "the other need is a dish";

    player.open = {1, 2};
    player.onSale = {101004};
    // The rates aren't updated in between: the call itself looks at the open orders and what is on
    // sale. With 101004 on sale and 20001 a dish, 111004 is the one need left, so all ten draws
    // agree.
    for (int draw = 0; draw < 10; ++draw) EXPECT_EQ(deals.GetItemIndex_bySlot(2), 111004);
    EXPECT_THAT(player.orderSlots, ElementsAre(2, 3));
}

TEST_F(LookupTest, DailyDrawsFollowTheirWeightsAndNeverRunDry) {
    // Item 7 weighs 0 and item 9 has no weight, which leaves only 8 to draw. Ten draws show that
    // drawing doesn't use the pool up.
    Refill(Metadata::ShopItemDailyFree, "slot,reward_idx,reward_weight,price_type,limit_count\n1,7;8;9,0;4,1,1");
    Refill(Metadata::FortuneCookie,
           "idx,reward_type,reward_item_idx,reward_amount,weight,message\n1,Jewel,0,1,0,a\n2,Jewel,0,1,5,b");
    for (int draw = 0; draw < 10; ++draw) {
        EXPECT_EQ(Metadata::ShopItemDailyFree.GetItemIndex(1), 8);
        EXPECT_EQ(Metadata::FortuneCookie.GetRandomReward()->idx, 2);
    }
    EXPECT_EQ(Metadata::ShopItemDailyFree.GetItemIndex(2), -1);
}

TEST_F(LookupTest, StampsWrapAfterTheLastWeek) {
    const auto& stamps = Metadata::StampCoupon;
    // Taken from the real table, so the checks hold for any number of full weeks.
    const int cycle = stamps.GetMaxCouponIdx();
    // Days count from 0 here, while GetDetailedIdx below counts from 1: day 7 opens week 2 in the
    // first, but closes week 1 in the second.
    EXPECT_THAT(stamps.GetTodayRewardDetailedInfo(0), Pair(1, 1));
    EXPECT_THAT(stamps.GetTodayRewardDetailedInfo(7), Pair(2, 1));
    EXPECT_THAT(stamps.GetTodayRewardDetailedInfo(cycle - 1), Pair(cycle / 7, 7));
    // Day `cycle` is the first of the new round, so two days later is the third.
    EXPECT_THAT(stamps.GetTodayRewardDetailedInfo(cycle + 2), Pair(1, 3));
    EXPECT_THAT(stamps.GetDetailedIdx(7), Pair(1, 7));
    EXPECT_THAT(stamps.GetDetailedIdx(8), Pair(2, 1));
    EXPECT_FALSE(stamps.GetInfo(0));
}

TEST_F(LookupTest, AShotFollowsItsFirstRow) {
    const auto& story = Metadata::CutScene;
    Refill(Metadata::CutScene,
           "idx,cutscene_number,order,next_order,type,sub_type,dialog_key,character_idx,speaker_idx,speaker_feeling,"
           "character_location,character_direction,background,frame,effect_duration\n"
           "1,1,1,2,Dialog,,,,,,,,,,\n2,1,2,-1,7,,,,,,,,,,0.5\n3,1,1,5,Emoji,,,,,,,,,,\n4,2,1,-1,1,,,,,,,,,,");
    // Rows 1 and 3 share a scene and an order and make up one shot. Their next_order differs, 2
    // and 5, and the first row's counts.
    EXPECT_THAT(story.GetShot(1, 1)->Sequences, ElementsAre(story.GetInfo(1), story.GetInfo(3)));
    EXPECT_EQ(story.GetShot(1, 1)->NextOrder, 2);
    // Last means last in the table: row 3 has order 1, although row 2 has order 2.
    EXPECT_EQ(story.GetLastShot(1)->idx, 3);
    // An order missing from a known scene is silent; only an unknown scene logs an error.
    EXPECT_FALSE(story.GetShot(1, 9));
    EXPECT_THAT(Log::TakeErrors(), IsEmpty());
    EXPECT_FALSE(story.GetShot(3, 1));
    EXPECT_THAT(Log::TakeErrors(), SizeIs(1));
}

TEST_F(LookupTest, ErrorsAndTokensHaveNoDescriptionRow) {
    const auto& errors = Metadata::ServerErrorCode;
    Refill(Metadata::ServerErrorCode,
           "status_code,error_code,popup_type,popup_desc,default_action,ok_action,ok_button_text\n400,7,0,,6,0,\n400,7,"
           "0,,1,0,");
    // Two rows share the same pair of codes, and the first one, with action 6, wins.
    EXPECT_EQ(errors.GetServerErrorCode(400, 7)->default_action, ServerErrorOKActionType::Register);
    EXPECT_FALSE(errors.GetServerErrorCode(500, 7));
    EXPECT_TRUE(Metadata::AdjustEventToken.GetToken_byEventName("aj_app_open"));
    EXPECT_FALSE(Metadata::AdjustEventToken.GetToken_byEventName("AJ_APP_OPEN"));
}

TEST_F(LookupTest, AnEmptyTableHasNoMaximum) {
    Metadata::Clear();
    // These have no sensible answer without rows and throw, while VideoBonus answers 0.
    EXPECT_ANY_THROW(Metadata::IngameQuestWave.GetMaxQuestCount());
    EXPECT_ANY_THROW(Metadata::OutGameQuest.GetLastQuestIdx());
    EXPECT_ANY_THROW(Metadata::StampCoupon.GetMaxCouponIdx());
    EXPECT_EQ(Metadata::VideoBonus.GetMaxIndex(), 0);
}

}  // namespace
}  // namespace game
