/*
 * Plays the energy purchase popup through taps on a running board and checks what a refill costs,
 * what it adds to the wallet and where a shortage of jewels leads. The fixture prepares an empty
 * board with the free refill already used, so a test that wants another wallet changes it before
 * calling Open(). Purchases go through the popup's own buttons, and Closes() then waits for the
 * popup to leave the scene before the next opening. The price formula is the exception: it is
 * checked by calling SetJewelCost() directly.
 */
#include "game/board_panels/CommonEnergyChargePopup.h"
#include "game/shop/screen/ShopManage.h"
#include "game/ui/UIManager.h"
#include "game/ui/hud/UI_TopManage.h"
#include "tests/game/board_panels/PanelsPlayTest.h"

namespace game {
namespace {

class EnergyPopupTest : public PanelsPlayTest {
protected:
    /// Above the maximum, so that nothing recharges meanwhile.
    static constexpr int kEnergy = 200;

    void SetUp() override {
        // Start() runs this action after it has set its own jewels and gold, so values written
        // here win.
        Start({}, [] {
            Player().ShopDataInit();
            Wallet().Energy = kEnergy;
            Wallet().FreeEnergyConsumed = true;
        });
    }
    void Open() {
        Play().TapAt(Vec2(DataStack_InGame::Current()->TopManage->GetEnergyIconPosition()));
        Play().Wait(1.5);
    }
    // Polls for up to three seconds, so the popup has time to leave; a popup that stays makes this
    // false.
    bool Closes() {
        return Play().WaitUntil([&] { return !Play().Find("EnergyPurchasePopup"); }, 3);
    }
};

TEST_F(EnergyPopupTest, TheFirstRefillIsFreeAndThenThePriceRises) {
    Wallet().FreeEnergyConsumed = false;
    int refills = 0, spent = 0;
    // The rounds share one wallet, so the totals add up: after the third, energy is 200 + 300 =
    // 500 and jewels are 100 - 30 = 70.
    for (const int price : {0, 10, 20}) {
        Open();
        EXPECT_TRUE(DataStack_InGame::Current()->BlockCameraMove);
        EXPECT_EQ(TextOf("JewelsOffer/Jewels"), price == 0 ? Localization::Get("cost_free") : std::to_string(price));
        // The second tap must not buy again, or energy would rise by 200 in a round.
        DoubleTap("JewelsOffer/Jewels");
        ASSERT_TRUE(Closes());
        EXPECT_EQ(Wallet().Energy, kEnergy + 100 * ++refills);
        EXPECT_EQ(Wallet().Jewel, kJewels - (spent += price));
    }
    EXPECT_FALSE(DataStack_InGame::Current()->BlockCameraMove);
}

TEST_F(EnergyPopupTest, ThePriceIsCappedAndItsFactorIsWhole) {
    const struct {
        // The rate is a percentage cut to a whole factor and applied once per purchase: 10 at 200
        // gives 10 * 2 * 2 * 2 = 80 after three, and 160 is capped to 100. A rate of 150 counts as
        // 1 and 50 as 0. Two billion purchases must still end at the cap. The start price itself
        // is not capped: 150 stays until the first purchase.
        int start, rate, purchases, price;
    } cases[]{{10, 200, 3, 80},   {10, 200, 4, 100}, {10, 200, 2'000'000'000, 100}, {10, 150, 5, 10}, {10, 50, 1, 0},
              {150, 200, 0, 150}, {150, 200, 1, 100}};
    GameDefine::buy_energy_with_jewel_max_cost = 100;
    for (const auto& [start, rate, purchases, price] : cases) {
        GameDefine::buy_energy_with_jewel_start_cost = start;
        GameDefine::buy_energy_with_jewel_cost_increase_rate = rate;
        Wallet().BuyEnergyCount_Jewel = purchases;
        EXPECT_EQ(Popups().EnergyChargePopup->SetJewelCost(), price) << start << " " << rate << " " << purchases;
    }
}

TEST_F(EnergyPopupTest, OnlyAWatchedAdPaysAndTheLastOneEndsTheOffer) {
    Wallet().BuyEnergyCount_Ad = GameDefine::buy_energy_with_ads_count_limit - 1;
    WaitForAd();
    Open();
    Tap("AdOffer/Ad");
    // Leaving the ad without accepting it pays nothing and does not use up the last one.
    Tap("AdSheet/CloseButton");
    EXPECT_EQ(Wallet().Energy, kEnergy);

    WaitForAd();
    WatchAd("AdOffer/Ad");
    ASSERT_TRUE(Closes());
    EXPECT_EQ(Wallet().Energy, kEnergy + 25);
    Open();
    EXPECT_FALSE(Play().Find("AdOffer"));
    Tap("JewelsOffer/Jewels");
    // Ads do not raise the jewel price, which is still the first paid step.
    EXPECT_EQ(Wallet().Jewel, kJewels - 10);
}

TEST_F(EnergyPopupTest, TooFewJewelsLeadToTheShopOnceItHasOpened) {
    // One jewel short of the price of 10.
    Wallet().Jewel = 9;
    Open();
    Tap("JewelsOffer/Jewels");
    EXPECT_TRUE(Closes());
    EXPECT_TRUE(UIManager::Instance()->Shop->GetNode().ActiveInHierarchy());
    EXPECT_EQ(Wallet().Energy, kEnergy);
}

TEST_F(EnergyPopupTest, TooFewJewelsBuyNothing) {
    Wallet().Jewel = 9;
    // At this earlier wave the shortage shows a message instead of the shop, and the popup stays
    // until it is closed by hand.
    SetOrders(20, {20});
    Open();
    Tap("JewelsOffer/Jewels");
    EXPECT_TRUE(ShowsKey("toast_message_not_enough_jewel"));
    EXPECT_EQ(Wallet().Energy, kEnergy);
    Tap("EnergyPurchasePopup/CloseButton");
    EXPECT_TRUE(Closes());
}

TEST_F(EnergyPopupTest, AFreeRefillLooksAffordableWithoutJewels) {
    Open();
    // This reference is read again after the second opening, so the popup has to keep the same
    // text object.
    const Text& price = *Popups().EnergyChargePopup->_jewelCostText;
    const Color affordable = price.GetMaterial().outlineColor;
    Tap("EnergyPurchasePopup/CloseButton");

    Wallet().FreeEnergyConsumed = false;
    Wallet().Jewel = 0;
    Open();
    EXPECT_EQ(price.GetColor(), Color::White());
    EXPECT_EQ(price.GetMaterial().outlineColor, affordable);
}

TEST_F(EnergyPopupTest, ASecondOpeningLeavesItsButtonsWorking) {
    Open();
    Popups().ForceOpenEnergyPopup();
    Tap("EnergyPurchasePopup/CloseButton");
    EXPECT_TRUE(Closes());
}

}  // namespace
}  // namespace game
