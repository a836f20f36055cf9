/*
 * Buys products through the simulated store sheet and checks that the player gains what the cards
 * promise. BuyCard is the core: it adds the amounts shown on a card to what Owned reports, pays,
 * and compares that sum with a new reading. Around it the tests cover declined payments, sold out
 * stock, restarts, midnight and a store that does not answer. Purchases have to finish before
 * holdings are compared, which the waits in the helpers allow for.
 */
#include "game/online/IAPManager.h"
#include "game/shop/packages/PackageItem.h"
#include "tests/game/shop/ShopPlayTest.h"

namespace game {
namespace {

class StoreProductsTest : public ShopPlayTest {
protected:
    /// Amounts by picture.
    using Goods = std::map<std::string, int>;

    // Keys are picture names, so that holdings can be compared with the icons on a card. Jewels
    // and energy come from the user data, while stacked items are counted one by one under their
    // image. Energy that recharges between two readings would spoil the comparison, so tests that
    // run long start with 500.
    static Goods Owned() {
        Goods goods{{"top_jewel", User().Jewel()}, {"top_energy", User().Energy()}};
        for (const int item : Player().RewardList->rewardListDataItem->RewardItems)
            ++goods[Metadata::IngameItem.GetInfo(item)->image];
        return goods;
    }

    /// Buys from a card, and expects the player to gain just what it shows.
    void BuyCard(const Node& card) {
        Goods expected = Owned();
        for (const Ref<Node>& reward : card.Find("Rewards")->Children()) {
            // Hidden reward slots may still hold an icon and an amount, and must not count.
            if (!reward->ActiveSelf()) continue;
            const std::string amount = reward->Find("Amount")->GetComponent<Text>()->GetText();
            // The bool serves as the start index: "x3" is read from index 1 as 3, while "220" is
            // read from index 0 as 220.
            expected[reward->Find("Icon")->GetComponent<Image>()->GetSprite().Name()] +=
                std::stoi(amount.substr(amount.starts_with('x')));
        }
        // The position is read once, so that the second tap lands on the same spot even when the
        // first has already opened the sheet. A double tap must lead to one purchase: after a
        // single payment no sheet may be left.
        const Vec2 button = Driver::PositionOf(*card.Find("Buy"));
        Play().TapAt(button);
        Play().TapAt(button);
        Pay();
        EXPECT_FALSE(Play().Find("StoreSheet"));
        EXPECT_EQ(Owned(), expected);
    }

    /// The carousel's card that is in view.
    Node& FrontCard() {
        // A card counts as in view when its centre is less than 20 units from the middle of the
        // screen. While the carousel is still turning there may be none, which throws, so callers
        // wait for the turn to end.
        for (const Ref<PackageItem>& card : Play().Find("Packages")->GetComponentsInChildren<PackageItem>()) {
            if (std::abs(Driver::PositionOf(card->GetNode()).x - kScreenWidth / 2) < 20) return card->GetNode();
        }
        throw std::runtime_error("No package is in view");
    }
    std::string FrontTitle() { return FrontCard().Find("Title")->GetComponent<Text>()->GetText(); }
};

TEST_F(StoreProductsTest, ADoubleOfferPaysAndFliesItsAmountOnceAndThenTurnsPlain) {
    Enter();
    TapAndWait("Hud/Jewel/Plus");
    Play().Tap("Jewels/Slot2/Buy");
    DeclineToPay();
    EXPECT_EQ(User().Jewel(), kStartingJewels);

    Play().Tap("Jewels/Slot2/Buy");
    Pay();
    // The first purchase of this slot pays double, 2 x 220 = 440, and the flying reward has to
    // show that sum in one go. The card itself is back to 220 by then.
    EXPECT_EQ(TextAt("FlyingReward/Amount"), "+440");
    EXPECT_EQ(TextAt("Jewels/Slot2/Amount"), "220");
    EXPECT_FALSE(Play().Find("Jewels/Slot2/Once"));
    EXPECT_TRUE(Play().Find("Jewels/Slot1/Once"));

    ComeBackAfter({});
    TapAndWait("Hud/Jewel/Plus");
    Play().Tap("Jewels/Slot2/Buy");
    Pay();
    // The restart must not renew the double offer: 2000 + 440 + 220 = 2660.
    EXPECT_EQ(TextAt("ShopScreen/Header/Jewel/Amount"), std::to_string(kStartingJewels + 440 + 220));

    CloseShop();
    OpenShop();
    // The earlier visits came in through the plus button of the jewel counter. One through the
    // shop button has to start at position 1 of the list.
    EXPECT_NEAR(Shop().m_pShopScroll_Item->VerticalNormalizedPosition(), 1, 0.001);
}

TEST_F(StoreProductsTest, PackagesTurnByArrowAndSwipeAndPayWhatTheyShow) {
    EnterShop();
    EXPECT_EQ(FrontTitle(), "Picnic Hamper");
    TapAndWait("Packages/Previous", 1);
    EXPECT_EQ(FrontTitle(), "Barista's Kit");
    BuyCard(FrontCard());
    BuyCard(FrontCard());

    // Both swipes run 700 units to the left along one line, fixed before the carousel moves.
    const Vec2 middle = Driver::PositionOf(FrontCard()) + Vec2(0, 130);
    for (const char* title : {"Barista's Kit", "Conjurer's Box"}) {
        Play().Drag(middle + Vec2(350, 0), middle - Vec2(350, 0));
        Play().Wait(1);
        EXPECT_EQ(FrontTitle(), title);
    }
    TapAndWait("Packages/Next", 1);
    EXPECT_EQ(FrontTitle(), "Picnic Hamper");
    TapAndWait("Packages/Previous", 1);
    BuyCard(FrontCard());
}

TEST_F(StoreProductsTest, APackageThatComesLaterGetsItsCard) {
    EnterShop([] {
        // These counts use up the packages, so the whole section is missing. Setting one count
        // back from 2 to 1 leaves a single package with one purchase to go: it needs no arrows,
        // and buying it removes the section again.
        auto& bought = Player().Shop->shopDataItem->PackageData.PurchasedPackageCount;
        bought = {{"qb2_picnic_package", 3}, {"qb2_magic_package", 2}, {"qb2_barista_package", 1}};
    });
    EXPECT_FALSE(Play().Find("Packages"));
    CloseShop();

    Player().Shop->shopDataItem->PackageData.PurchasedPackageCount.Set("qb2_magic_package", 1);
    OpenShop();
    EXPECT_FALSE(Play().Find("Packages/Next"));
    BuyCard(FrontCard());
    EXPECT_FALSE(Play().Find("Packages"));
}

TEST_F(StoreProductsTest, ACardWithoutABannerShowsNoPicture) {
    EnterShop();
    // Init is run again on a card that is already showing a package, so the old picture and badge
    // have to be hidden.
    FrontCard().GetComponent<PackageItem>()->Init("qb2_level_pass_1");
    EXPECT_FALSE(FrontCard().Find("Picture")->ActiveSelf());
    EXPECT_FALSE(FrontCard().Find("Badge")->ActiveSelf());
}

TEST_F(StoreProductsTest, CyclePackagesSellOutAndEachReturnsWithItsOwnPeriod) {
    // One minute before midnight on a Monday, so that the wait below crosses into Tuesday.
    options_.now = DateTime(2027, 1, 4, 23, 59);
    EnterShop([] { User().userDataItem->Energy = 500; });
    const auto stocks = [&] {
        return TextAt("Cycles/Daily/Count") + TextAt("Cycles/Weekly/Count") + TextAt("Cycles/Monthly/Count");
    };
    // The full stocks are 1, 2 and 2. Buying one daily, two weekly and one monthly package leaves
    // 0, 0 and 1.
    for (const char* card : {"Cycles/Daily", "Cycles/Weekly", "Cycles/Weekly", "Cycles/Monthly"})
        BuyCard(ScrollTo(card));
    EXPECT_EQ(stocks(), "001");
    TapInList("Cycles/Daily/Buy");
    Play().Wait(0.5);
    EXPECT_FALSE(Play().Find("StoreSheet"));
    EXPECT_TRUE(Play().Shows("Sold out for now"));

    Play().Wait(60);
    EXPECT_EQ(stocks(), "101");
    // Early on Tuesday the next Monday is a little less than six days off, which shows as 5d.
    EXPECT_EQ(TextAt("Cycles/Weekly/Timer/Label"), "5d");
    // The absences add up. Eight days lead to 13 January, a new week in the same month, so the
    // monthly stock stays at 1. Thirty more lead into February, which refills it.
    for (const auto& [daysAway, expected] : {std::pair{8, "121"}, {30, "122"}}) {
        ComeBackAfter(TimeSpan::FromDays(daysAway));
        OpenShop();
        EXPECT_EQ(stocks(), expected);
    }
}

TEST_F(StoreProductsTest, TheStarterPopupSellsEachPackOnceAndInOrder) {
    Enter([] {
        EarnStarterPacks();
        User().userDataItem->Energy = 500;
    });
    const auto expectNoSale = [&](const char* button) {
        // Tapped by node, since the button need not accept input here.
        Play().Tap(*Play().Find(button));
        Play().Wait(0.5);
        EXPECT_FALSE(Play().Find("StoreSheet"));
    };
    // The second pack is not for sale before the first is bought, and the first not a second time.
    expectNoSale("StarterPopup/Pack2/Buy");
    BuyCard(*Play().Find("StarterPopup/Pack1"));
    expectNoSale("StarterPopup/Pack1/Buy");
    TapAndWait("StarterPopup/CloseButton");

    ComeBackAfter({});
    EXPECT_FALSE(Play().Find("StarterPopup"));
    TapAndWait("LeftSide/StarterPack");
    BuyCard(*Play().Find("StarterPopup/Pack2"));
    EXPECT_FALSE(Play().Find("StarterPopup"));
    EXPECT_FALSE(Play().Find("LeftSide/StarterPack"));
    EXPECT_FALSE(DataStack_InGame::Current()->BlockCameraMove);
}

TEST_F(StoreProductsTest, TheStarterBannerComesWithItsQuestAndLeavesNoButtonOnTheBoard) {
    EnterShop([] { User().userDataItem->Energy = 500; });
    EXPECT_FALSE(Play().Find("ShopScreen/Starter"));
    CloseShop();
    EarnStarterPacks();
    TapAndWait("Hud/BoardButton");
    OpenShop();
    for (const char* title : {"Welcome Basket", "Housewarming Hamper"}) {
        EXPECT_EQ(TextAt("Starter/Pack/Title"), title);
        BuyCard(ScrollTo("Starter/Pack"));
        // The view is still the board, where the button of the world view must stay hidden
        // although a pack is on offer.
        EXPECT_FALSE(Play().Find("LeftSide/StarterPack"));
    }
    EXPECT_FALSE(Play().Find("ShopScreen/Starter"));
}

TEST_F(StoreProductsTest, PricesComeOnceTheStoreIsReady) {
    Play();
    // The fault has to be set before Enter, so that the store already hangs while the game starts
    // up.
    Services().Purchases().SetFault(platform::Fault::Hang);
    Enter(EarnStarterPacks);
    const auto readPrices = [&] {
        std::string prices;
        // The popup may have opened by itself on entering; on the second reading it has to be
        // opened by its button.
        if (!Play().Find("StarterPopup")) TapAndWait("LeftSide/StarterPack");
        prices += TextAt("StarterPopup/Pack1/Buy/Label");
        TapAndWait("StarterPopup/CloseButton");
        TapAndWait("LeftSide/VideoBonus");
        prices += TextAt("VideoBonusPopup/Price");
        TapAndWait("VideoBonusPopup/CloseButton");
        OpenShop();
        for (const std::string card : {"Packages", "Starter", "Cycles/Daily", "Jewels/Slot1"})
            prices += TextAt(card + "/Buy/Label");
        CloseShop();
        return prices;
    };
    EXPECT_EQ(readPrices(), "");
    Services().Purchases().SetFault(platform::Fault::None);
    // The first start of the store never finished, so it is started again after the fault is
    // lifted.
    IAPManager::Instance()->Init();
    Play().Wait(0.5);
    // One price each comes from the starter popup and the video bonus, and four from the cards in
    // the shop: 2 + 4 = 6.
    EXPECT_EQ(std::ranges::count(readPrices(), '$'), 6);
}

TEST_F(StoreProductsTest, TheAllProductsListBuysAndGivesItsButtonBack) {
    Enter();
    EXPECT_FALSE(Play().Find("LeftSide/AllProducts"));
    UIManager::Instance()->OpenAllIapPopup();
    Play().Wait(0.5);
    Play().Tap("qb2_jewel_1");
    DeclineToPay();
    // The same button has to work again after a declined payment.
    Play().Tap("qb2_jewel_1");
    Pay();
    EXPECT_EQ(User().Jewel(), kStartingJewels + 80);
}

}  // namespace
}  // namespace game
