/*
 * Plays the shop sections that are paid with jewels, ads or nothing, and whose stock returns with
 * time. The tests tap cells by path, then compare the reward list, the jewels and the counts shown
 * on the cells. Several come back after a restart to show that stock and purchases were saved, or
 * start just before midnight to watch a section turn over. The first visit, which holds the list
 * at the free gift, and the countdown texts are covered too.
 */
#include "game/online/ADManager.h"
#include "game/shop/Countdown.h"
#include "game/ui/CommonUIHelper.h"
#include "tests/game/shop/ShopPlayTest.h"

namespace game {
namespace {

using TimedSectionsTest = ShopPlayTest;

// The item that the first daily gift is expected to pay.
constexpr int kDailyGift = 1051;

TEST_F(TimedSectionsTest, EveryJewelCellSellsItsItemAtItsPriceUntilItIsSoldOut) {
    EnterShop([] { User().userDataItem->Jewel = 100'000; });
    std::vector<std::string> cells;
    for (const auto& [section, slots] : {std::pair{"DailyDeal", 6}, {"MagicCard", 6}, {"Chest", 3}}) {
        for (int slot = 1; slot <= slots; ++slot) cells.push_back(fmt::format("{}/Slot{}", section, slot));
    }
    for (const std::string& cell : cells) {
        SCOPED_TRACE(cell);
        // Price and stock are read before buying, because both labels can change with the
        // purchases.
        const int price = std::stoi(TextAt(cell + "/Buy/Label"));
        const int stock = std::stoi(TextAt(cell + "/Count"));
        const int jewels = User().Jewel(), stacked = Stacked();
        // One round more than the stock, each with a double tap that may sell one item. With a
        // stock of 2 the three rounds must add 1, 2 and again 2 items.
        for (int round = 1; round <= stock + 1; ++round) {
            TapInList(cell + "/Buy", 2);
            Play().Wait(1.1);
            EXPECT_EQ(Stacked(), stacked + std::min(round, stock));
        }
        EXPECT_EQ(User().Jewel(), jewels - stock * price);
        // The item gained last is at the front of the reward list, so it must match the picture on
        // the cell.
        const auto bought = Metadata::IngameItem.GetInfo(Player().RewardList->GetFrontItemIndex());
        EXPECT_EQ(Play().Find(cell + "/Item")->GetComponent<Image>()->GetSprite(), Sprite::Named(bought->image));
    }

    const int jewels = User().Jewel(), stacked = Stacked();
    ComeBackAfter({});
    OpenShop();
    EXPECT_EQ(User().Jewel(), jewels);
    EXPECT_EQ(Stacked(), stacked);
    for (const std::string& cell : cells) EXPECT_EQ(TextAt(cell + "/SoldOut"), "Sold out") << cell;
}

TEST_F(TimedSectionsTest, TooFewJewelsBuyNothing) {
    EnterShop([] { User().userDataItem->Jewel = 1; });
    const int stacked = Stacked();
    TapInList("Chest/Slot1/Buy");
    Play().Wait(0.3);
    EXPECT_TRUE(Play().Shows("enough jewels"));

    TapInList("DailyDeal/Refresh");
    TapAndWait("ShopRefreshPopup/Pay");
    // The refused payment leaves the popup open, so the player can still choose the ad.
    EXPECT_TRUE(Play().Find("ShopRefreshPopup"));
    EXPECT_EQ(User().Jewel(), 1);
    EXPECT_EQ(Stacked(), stacked);
}

TEST_F(TimedSectionsTest, GiftsPayOnceAndAnAdGiftOnlyForAFinishedAd) {
    EnterShop();
    const int stacked = Stacked();
    TapInList("DailyFree/Slot1/Buy", 2);
    EXPECT_EQ(Stacked(kDailyGift), 1);

    TapInList("DailyFree/Slot2/Buy", 2);
    SkipAd();
    WaitForAd();
    // Set after the next ad has loaded, so that it is the showing of the ad that fails.
    Services().Ads().SetFault(platform::Fault::Fail);
    TapInList("DailyFree/Slot2/Buy");
    Play().Wait(0.5);
    Services().Ads().SetFault(platform::Fault::None);
    TapAndWait("Common_Popup/ButtonOne");
    // The one new item is the gift of the first slot; neither the skipped nor the failed ad has
    // paid.
    EXPECT_EQ(Stacked(), stacked + 1);

    // After the failure an ad is requested by hand, and the slot is tapped when it is ready.
    ADManager::Instance()->LoadAD();
    WaitForAd();
    TapInList("DailyFree/Slot2/Buy");
    WatchAd();
    EXPECT_EQ(Player().RewardList->GetFrontItemIndex(), Player().Shop->GetDailyFreeItemIndex(2));

    ComeBackAfter({});
    OpenShop();
    EXPECT_EQ(Stacked(), stacked + 2);
    EXPECT_EQ(TextAt("DailyFree/Slot1/Buy/Label"), "Sold out");
    EXPECT_EQ(TextAt("DailyFree/Slot2/Count"), "2");
}

TEST_F(TimedSectionsTest, AnAdGiftIsFreeWhenNoAdWasReady) {
    EnterShop();
    TapInList("DailyFree/Slot2/Buy");
    SkipAd();
    // The skipped ad is used up and the next has not loaded yet. Setting up the section at this
    // moment gives a slot with no ad ready, whose button then pays at once.
    Shop().InitDailyFree();
    const int stacked = Stacked();
    TapInList("DailyFree/Slot2/Buy");
    EXPECT_EQ(Stacked(), stacked + 1);
}

TEST_F(TimedSectionsTest, NewDealsCostJewelsOrAFinishedAd) {
    EnterShop();
    // Buying one has to leave 2 each time. Had the refresh not restored the stock, the second call
    // would find 1.
    const auto buyDeal = [&] {
        TapInList("DailyDeal/Slot1/Buy");
        Play().Wait(1.1);
        EXPECT_EQ(TextAt("DailyDeal/Slot1/Count"), "2");
    };
    buyDeal();
    const int jewels = User().Jewel();
    TapInList("DailyDeal/Refresh");
    Play().Wait(0.5);
    // The position is kept for the second tap, by which time the popup may be closing. The jewels
    // must be charged once.
    const Vec2 pay = Driver::PositionOf(*Play().Find("ShopRefreshPopup/Pay"));
    Play().TapAt(pay);
    Play().TapAt(pay);
    Play().Wait(0.5);
    EXPECT_EQ(User().Jewel(), jewels - GameDefine::shop_daily_deal_refresh_jewel_cost);
    buyDeal();

    TapInList("DailyDeal/Refresh");
    TapAndWait("ShopRefreshPopup/Ad");
    SkipAd();
    // A skipped ad must not renew the deal, so the count stays where the purchase left it.
    EXPECT_EQ(TextAt("DailyDeal/Slot1/Count"), "2");
    // The next ad has not loaded yet; closing that message must not leave the screen blocked either.
    TapAndWait("ShopRefreshPopup/Ad");
    TapAndWait("Common_Popup/CloseButton");
    WaitForAd();
    TapAndWait("ShopRefreshPopup/Ad");
    WatchAd();
    EXPECT_FALSE(Play().Find("ShopRefreshPopup"));
    buyDeal();
}

TEST_F(TimedSectionsTest, SectionsStartAfreshOnceAtMidnightAndAfterDaysAway) {
    // A minute before midnight, so that the sections turn over while the shop is open.
    options_.now = DateTime(2027, 1, 4, 23, 59);
    EnterShop();
    const std::array cells{"DailyFree/Slot1", "DailyDeal/Slot4", "MagicCard/Slot1", "Chest/Slot2"};
    // Puts the four counts into one string in the order of the cells.
    const auto stocks = [&] {
        std::string counts;
        for (const std::string cell : cells) counts += TextAt(cell + "/Count");
        return counts;
    };
    const auto buyOneOfEach = [&] {
        for (const std::string cell : cells) TapInList(cell + "/Buy");
        Play().Wait(3);
        // The stocks start at 1, 2, 2 and 2, so one purchase of each leaves 0, 1, 1 and 1.
        EXPECT_EQ(stocks(), "0111");
    };
    buyOneOfEach();
    EXPECT_THAT(TextAt("Chest/Timer/Label"), testing::MatchesRegex("0m [0-9]+s"));

    Play().Wait(60);
    EXPECT_EQ(stocks(), "1222");
    EXPECT_EQ(TextAt("Chest/Timer/Label"), "23h 59m");
    // The deals end sooner than the chests: just after midnight they have almost six hours left,
    // the chests almost a full day.
    EXPECT_EQ(TextAt("DailyDeal/Timer/Label"), "5h 59m");
    buyOneOfEach();

    ComeBackAfter(TimeSpan::FromDays(3));
    OpenShop();
    // Three days away refill the stock once and do not add up.
    EXPECT_EQ(stocks(), "1222");
    buyOneOfEach();
}

TEST_F(TimedSectionsTest, RedDotsShowForOneVisit) {
    EnterShop();
    EXPECT_TRUE(Play().Find("MagicCard/Slot1/RedDot"));
    CloseShop();
    OpenShop();
    EXPECT_FALSE(Play().Find("MagicCard/Slot1/RedDot"));
    // The unclaimed gift keeps its dot on the second visit, unlike the card that has merely been
    // seen.
    EXPECT_TRUE(Play().Find("DailyFree/Slot1/RedDot"));
}

TEST_F(TimedSectionsTest, TheFirstVisitHoldsTheListAtTheGiftUntilItIsClaimed) {
    EnterShop([] { User().userDataItem->ShopTutorialDone = false; });
    Play().Wait(2);
    EXPECT_FALSE(Shop()._rootScrollView->IsEnabled());
    // The gift has to be within 250 units of the middle of the screen, where the player can reach
    // it while the list is locked.
    EXPECT_NEAR(Shop().GetDailyFreePanelPos().y, kScreenHeight / 2, 250);

    Play().TapAt(Shop().GetDailyFreeButtonPos());
    Play().Wait(1.5);
    EXPECT_EQ(Stacked(kDailyGift), 1);
    EXPECT_TRUE(Shop()._rootScrollView->IsEnabled());
    CloseShop();
    EXPECT_FALSE(Play().Find("ShopScreen"));
}

TEST_F(TimedSectionsTest, TheFirstVisitDoesNotInsistOnAGiftThatIsGone) {
    Enter([] { User().userDataItem->ShopTutorialDone = false; });
    // Uses up the gift before the shop is opened for the first time. Waiting for a claim that
    // cannot come would lock the list for good.
    Player().Shop->AddDailyFreeItemBuyCount(1);
    OpenShop();
    Play().Wait(2);
    EXPECT_FALSE(CommonUIHelper::Instance()->IsTutorialActive());
    EXPECT_TRUE(Shop()._rootScrollView->IsEnabled());
    CloseShop();
}

TEST_F(TimedSectionsTest, TheGameEndsCleanlyInTheMiddleOfAPurchaseMadeFromTheBoard) {
    Enter();
    DataStack_InGame::Current()->ChangeGameView(true);
    OpenShop();
    const int stacked = Stacked();
    TapInList("Chest/Slot1/Buy");
    // Restarts right after the tap, without the wait that other purchases get. The item and its
    // payment must both have been saved by then.
    Play().Restart();
    EnterGame(Play());
    EXPECT_EQ(Stacked(), stacked + 1);
    EXPECT_LT(User().Jewel(), kStartingJewels);
}

TEST_F(TimedSectionsTest, TheShopWorksAtOnceWhenItsWaveIsReachedInPlay) {
    // One wave short of the shop, so its button is missing from the HUD.
    Enter([] { --Player().Quest->GetQuestDataItem()->CurrentQuestWave; });
    EXPECT_FALSE(Play().Find("Hud/Top/Shop"));
    Player().Quest->GetQuestDataItem()->CurrentQuestWave = GameDefine::open_questwave_shop;
    // The shop data is set up only after the wave is raised, and before the shop is opened.
    Player().ShopDataInit();
    UIManager::Instance()->OpenShop();
    Play().Wait(0.5);
    TapInList("DailyDeal/Slot1/Buy");
    EXPECT_EQ(Player().Shop->GetDailyDealItemBuyCount(1), 1);
}

TEST_F(TimedSectionsTest, CountdownsShowTheirLargestUnits) {
    Play();
    // 51 hours are 2 days and 3 hours, and the hours are dropped. Below a day two units remain:
    // 185 minutes give 3h 5m.
    EXPECT_EQ(LongCountdownText(TimeSpan::FromHours(51)), "2d");
    EXPECT_EQ(LongCountdownText(TimeSpan::FromSeconds(185 * 60)), "3h 5m");
    EXPECT_EQ(LongCountdownText(TimeSpan::FromSeconds(42 * 60 + 7)), "42m 7s");
    // This form keeps the hours even at zero and drops the 7 seconds.
    EXPECT_EQ(HoursAndMinutesText(TimeSpan::FromSeconds(42 * 60 + 7)), "0h 42m");
}

}  // namespace
}  // namespace game
