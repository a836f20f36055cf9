/*
 * Checks how the player's shop state ages: bought counts, offers and ad bonuses are changed, the
 * test clock is moved, and the counts are read again. ShopDataInit opens new periods measured from
 * the clock's present time, so a test that cares about the date sets clock_ first. After a
 * Restart, CheckShopDataTimer compares the stored period ends with the clock, while during play
 * the frames run by PlayFor or Frame do so. Shop() asks Player() anew on each call, so no test
 * holds a reference to the shop across a Restart.
 */
#include "game/player/IAPProductIdConst.h"
#include "tests/game/player/PlayerFixture.h"

namespace game {
namespace {

class ShopStateTest : public PlayerFixture {
protected:
    static UserData_Shop& Shop() { return *Player().Shop; }
    // The state keeps period ends as ticks; wrapping them in a DateTime lets a test compare them
    // with a calendar date.
    static DateTime EndOf(CyclePackageType type) {
        return DateTime(Shop().shopDataItem->CyclePackageData.CyclePackageEndTimeTick.At(type));
    }
    static bool IsOffered(const std::string& id) {
        return std::ranges::any_of(Shop().GetPackageRemain(),
                                   [&](const auto& package) { return package->product_id == id; });
    }
};

TEST_F(ShopStateTest, PeriodsEndAtTheNextBoundaryStrictlyAfterNow) {
    // Deals end at six-hour steps, weeks at midnight before a Monday, months at midnight before
    // the first. A boundary that is already reached does not count: at 06:00 sharp the deals end
    // at 12:00. On Sunday 31 January at 18:00 all three ends meet at 1 February, and the last row
    // carries the month over into 2028.
    const struct {
        DateTime now, deals, week, month;
    } cases[] = {
        {{2027, 1, 4, 5, 59}, {2027, 1, 4, 6}, {2027, 1, 11}, {2027, 2, 1}},
        {{2027, 1, 4, 6}, {2027, 1, 4, 12}, {2027, 1, 11}, {2027, 2, 1}},
        {{2027, 1, 31, 18}, {2027, 2, 1}, {2027, 2, 1}, {2027, 2, 1}},
        {{2027, 12, 15}, {2027, 12, 15, 6}, {2027, 12, 20}, {2028, 1, 1}},
    };
    for (const auto& [now, deals, week, month] : cases) {
        SCOPED_TRACE(now.ToIsoString());
        clock_.Set(now);
        Shop().ShopDataInit();
        EXPECT_EQ(Shop().shopDataItem->DailyDealData.DailyDealEndTimeTick, deals.Ticks());
        EXPECT_EQ(EndOf(CyclePackageType::Weekly), week);
        EXPECT_EQ(EndOf(CyclePackageType::Monthly), month);
    }
}

TEST_F(ShopStateTest, AShopThatWasNeverSetUpIsSetUpAtSceneStart) {
    // This purchase is counted before any setup has run. The setup done by CheckShopDataTimer must
    // wipe it, which is why the count is 0 and not 1 below.
    Shop().AddChestItemBuyCount_bySlotIndex(1);
    Shop().CheckShopDataTimer();
    EXPECT_EQ(Shop().GetChestItemBuyCount_bySlotIndex(1), 0);
    EXPECT_GT(Shop().GetDailyFreeItemIndex(3), 0);
    EXPECT_TRUE(Shop().IsRedDot_byShopItemType(ShopItemType::Chest));
    EXPECT_TRUE(TimerManager::Instance()->IsTimerExist(TimerType::Shop_Cycle_Monthly));
}

TEST_F(ShopStateTest, OnlyEndedPeriodsStartOver) {
    // Adds one purchase to each of three counters, two of which start over daily and one weekly,
    // so a single list shows which periods were renewed.
    const auto buy = [] {
        Shop().AddChestItemBuyCount_bySlotIndex(1);
        Shop().AddCyclePackageBuyCount_CycleType(CyclePackageType::Daily);
        Shop().AddCyclePackageBuyCount_CycleType(CyclePackageType::Weekly);
    };
    const auto counts = [] {
        return std::vector{Shop().GetChestItemBuyCount_bySlotIndex(1),
                           Shop().GetCyclePackageBuyCount_CycleType(CyclePackageType::Daily),
                           Shop().GetCyclePackageBuyCount_CycleType(CyclePackageType::Weekly)};
    };
    // Monday, one minute before midnight. The 61 seconds of play end at 00:00:01 on Tuesday, which
    // ends the day but not the week, as that runs to 11 January.
    clock_.Set(DateTime(2027, 1, 4, 23, 59));
    Shop().ShopDataInit();
    buy();
    PlayFor(61);
    EXPECT_THAT(counts(), ElementsAre(0, 0, 1)) << "midnight while playing";
    buy();
    // The second purchases make the counts 1, 1 and 2. A day back the clock stands before every
    // stored end, so nothing may be renewed, even though the date has changed.
    Restart(-86400);
    Shop().CheckShopDataTimer();
    EXPECT_THAT(counts(), ElementsAre(1, 1, 2)) << "clock set back";
    // Four days on from the set-back clock it is 8 January: past the daily end of 6 January, yet
    // before the weekly end of 11 January.
    Restart(4 * 86400);
    Shop().CheckShopDataTimer();
    EXPECT_THAT(counts(), ElementsAre(0, 0, 2)) << "days away";
}

TEST_F(ShopStateTest, PeriodsFollowTheClockWhenFramesDoNot) {
    clock_.Set(DateTime(2027, 1, 4, 23, 59));
    Shop().ShopDataInit();
    Shop().AddDailyFreeItemBuyCount(1);
    // The clock goes back to 22:59, and two minutes of play bring it to 23:01. More frame time has
    // passed than the one minute that was left at setup, so a period that counted frames alone
    // would end here wrongly.
    Sleep(-3600);
    PlayFor(120);
    EXPECT_EQ(Shop().GetDailyFreeItemBuyCount(1), 1) << "clock set back while playing";

    // From 23:01 the sleep reaches 07:01 on 5 January without a frame. The single Frame has to
    // notice the missed midnight and set the next end to 6 January.
    Sleep(8 * 3600);
    Frame();
    EXPECT_EQ(Shop().GetDailyFreeItemBuyCount(1), 0) << "the machine slept through midnight";
    EXPECT_EQ(EndOf(CyclePackageType::Daily), DateTime(2027, 1, 6));

    Shop().AddDailyFreeItemBuyCount(1);
    // Midnight was 59 minutes away before the sleep, so an hour of frames outlasts a timer started
    // then. If it still fired, it would wipe the purchase just made.
    PlayFor(3600);
    EXPECT_EQ(Shop().GetDailyFreeItemBuyCount(1), 1) << "the overtaken timer must not renew it again";
}

TEST_F(ShopStateTest, AnAdRerollStartsAFreshWindow) {
    Shop().ShopDataInit();
    Shop().AddDailyDealItemBuyCount(1);
    // The reroll is counted first and the deals are drawn afterwards; the drawing clears the
    // reroll count along with the bought counts.
    Shop().AddRefreshDailyDeal_byAD();
    Shop().InitDailyDealItemData();
    EXPECT_EQ(Shop().GetDailyDealItemBuyCount(1), 0);
    EXPECT_EQ(Shop().GetRefreshDailyDeal_byAD(), 0);
}

TEST_F(ShopStateTest, PackagesRespectPrerequisitesLimitsAndProgress) {
    const std::string picnic = "qb2_picnic_package", magic = "qb2_magic_package", barista = "qb2_barista_package";
    EXPECT_FALSE(IsOffered(magic));
    // The package has to stay on offer before each purchase up to its limit. The last one removes
    // it and at the same time brings up the magic package, which was held back until then.
    for (int i = 0; i < Metadata::ShopIAP.GetInfo_byProductID(picnic)->limit_count; ++i) {
        EXPECT_TRUE(IsOffered(picnic));
        Shop().AddPurchasePackageData(picnic);
    }
    EXPECT_FALSE(IsOffered(picnic));
    EXPECT_TRUE(IsOffered(magic));

    EXPECT_FALSE(IsOffered(barista));
    // Gaining this item is the progress that brings up the barista package; nothing else changes
    // between the two checks.
    User().AddGainedItem(110001);
    EXPECT_TRUE(IsOffered(barista));
    EXPECT_THAT(Shop().GetAdditionalItemIndex_byProductID(barista).Keys(), ElementsAre(110004, kStartingBasket));
    Shop().AddPurchasePackageData(barista);
    // The clock is set to the expiry moment itself, not past it, so the offer must already be gone
    // when the two are equal.
    clock_.Set(Shop().GetExpireTime(barista));
    EXPECT_FALSE(IsOffered(barista));
}

TEST_F(ShopStateTest, OneTimeOffersMakeWayOnceBought) {
    // Buying the double offer puts the plain product in the same place of the list. The second
    // place keeps its double offer, as each is used up separately.
    Shop().AddJewelProductDoubleIndex("qb2_jewel_double_1");
    EXPECT_EQ(Shop().GetJewelProductIDList().at(0), "qb2_jewel_1");
    EXPECT_EQ(Shop().GetJewelProductIDList().at(1), "qb2_jewel_double_2");
    // Buying this package alone leaves the popup due; it stops after start_package1 is bought as
    // well.
    Shop().OnPurchaseSuccessPackage(IAPProductIdConst::StarterPackage_2);
    EXPECT_TRUE(Player().Client->ShouldShowStarterPackagePopup());
    Shop().OnPurchaseSuccessPackage("start_package1");
    EXPECT_FALSE(Player().Client->ShouldShowStarterPackagePopup());
}

TEST_F(ShopStateTest, EachVideoBonusStepPaysOnceAndIsKept) {
    const auto energyStep = Metadata::VideoBonus.GetInfo(1), goldStep = Metadata::VideoBonus.GetInfo(2);
    EXPECT_TRUE(Shop().ClaimVideoBonus(1));
    EXPECT_FALSE(Shop().ClaimVideoBonus(1));
    EXPECT_TRUE(Shop().ClaimVideoBonus(2));
    // Reading after a restart shows that the reward and the running cool time were saved. No time
    // is added, so the whole cool time of step 2 is still left.
    Restart();
    EXPECT_EQ(User().Energy(), GameDefine::start_energy + energyStep->reward_count);
    EXPECT_EQ(Shop().GetRemainVideoBonusAdCoolTime().TotalSeconds(), goldStep->cool_time);
    // The purchase pays the steps not yet claimed. Gold equal to step 2's amount proves that step
    // is not paid a second time, the extra jewels come from a later step, and the last step can no
    // longer be claimed.
    Shop().PurchaseVideoBonus();
    EXPECT_EQ(User().Gold(), goldStep->reward_count);
    EXPECT_GT(User().Jewel(), GameDefine::start_jewel);
    EXPECT_FALSE(Shop().ClaimVideoBonus(Metadata::VideoBonus.GetMaxIndex()));
}

}  // namespace
}  // namespace game
