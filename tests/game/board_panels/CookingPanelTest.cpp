/*
 * Checks the cooking panel that belongs to the selected tool, by pressing its buttons and reading
 * its labels. FillBlender drags the ingredients in and leaves the tool selected. CookFor starts
 * the cook and then sets its remaining time, so that prices and gauges can be predicted. The tests
 * follow the cook to its end through waiting, jewels, boosts, an ad or the tutorial. Double taps
 * check that a button acts once.
 */
#include "game/board_panels/Cooker_CookerItemManage.h"
#include "game/core/assets/AddressableManager.h"
#include "tests/game/board_panels/PanelsPlayTest.h"

namespace game {
namespace {

class CookingPanelTest : public PanelsPlayTest {
protected:
    static constexpr int kTool = 10;

    /// Leaves the blender selected, with the ingredients of an apple cooler that takes 50 seconds.
    void FillBlender(const Action& prepare = {}) {
        Start({{kTool, kBlender}, {11, kApple}, {12, kIce}}, prepare);
        DragItem(11, kTool);
        DragItem(12, kTool);
    }
    void CookFor(double seconds) {
        Tap("Ready/Start");
        // Replaces the recipe's own time after the start. The panel has to be told again, or its
        // labels would still show the old one.
        Cook().CookerCompleteTimeTick = In(seconds);
        Panel().SetDescription(kTool);
    }
    // Valid only while the tool has a cooking entry, that is, after the first ingredient goes in
    // and before the dish is taken out; the result is used without a null check.
    static CookerItem& Cook() { return *Player().Cooker->GetCookerItemByUID(Record(kTool).UID); }
    static int CountOf(int item) { return Player().Board->GetExistQuestItemCount_OnlyBoard(item); }
};

TEST_F(CookingPanelTest, CooksCancelsAndCollects) {
    FillBlender();
    EXPECT_TRUE(Panel().CanCook());
    // The second tap must neither cancel the new cook nor pay jewels to finish it.
    DoubleTap("Ready/Start");
    EXPECT_TRUE(Cook().IsCooking());
    EXPECT_EQ(Wallet().Jewel, kJewels);

    Tap("Cooking/Cancel");
    EXPECT_FALSE(Cook().IsCooking());
    // Cancelling keeps both ingredients in the tool, so the cook can be started again at once.
    EXPECT_EQ(Cook().IngredientData.size(), 2u);

    Tap("Ready/Start");
    Pass(50);
    // The second tap must not bring out a second cooler.
    DoubleTap("Complete/Collect");
    EXPECT_EQ(CountOf(kCooler), 1);
    EXPECT_FALSE(Player().Cooker->IsCookerInUse(Record(kTool).UID));
}

TEST_F(CookingPanelTest, AnIngredientComesBackOutAndTheRestMakesNoDish) {
    FillBlender();
    // Only the ice comes out, although there are two taps. The apple left behind makes no dish, so
    // the start button does nothing.
    DoubleTap("Ingredients/Ingredient");
    EXPECT_EQ(CountOf(kIce), 1);
    EXPECT_FALSE(Panel().CanCook());
    Tap("Ready/Start");
    EXPECT_FALSE(Cook().IsCooking());
}

TEST_F(CookingPanelTest, JewelsFinishACookForTheLabelsPrice) {
    FillBlender();
    // The gauge shows whole seconds: 3903 is 1 hour, 5 minutes and 3 seconds. The price of 66 fits
    // one jewel for each minute begun, since 3903.5 seconds are a little over 65 minutes.
    CookFor(3903.5);
    EXPECT_EQ(TextOf("Cooking/Gauge"), "01 : 05 : 03");
    EXPECT_EQ(TextOf("ItemPanel/Cooking/Jewels"), "66");
    EXPECT_EQ(Panel().GetCookSkipButtonPos(), Panel().GetCookBoostButtonPos());
    DoubleTap("ItemPanel/Cooking/Jewels");
    EXPECT_TRUE(Cook().IsCookingDone);
    EXPECT_EQ(Wallet().Jewel, kJewels - 66);
}

TEST_F(CookingPanelTest, TooFewBoostsShortenTheWaitAndEnoughEndIt) {
    FillBlender([] { Wallet().CookBoost = 3; });
    // A boost is worth five seconds, so 100 seconds take 20. The three in the wallet are spent for
    // 15 seconds, and no jewels make up the difference.
    CookFor(100);
    const std::int64_t end = Cook().CookerCompleteTimeTick;
    EXPECT_EQ(TextOf("Cooking/Boosts"), "20");
    DoubleTap("Cooking/Boosts");
    EXPECT_EQ(Cook().CookerCompleteTimeTick, end - 15 * TimeSpan::kTicksPerSecond);
    EXPECT_EQ(Wallet().CookBoost, 0);
    EXPECT_EQ(Wallet().Jewel, kJewels);

    // The 85 seconds that remain take 17 boosts, which leaves 13 of the 30.
    Wallet().CookBoost = 30;
    Panel().SetDescription(kTool);
    EXPECT_EQ(TextOf("Cooking/Boosts"), "17");
    Tap("Cooking/Boosts");
    EXPECT_TRUE(Cook().IsCookingDone);
    EXPECT_EQ(Wallet().CookBoost, 13);
}

TEST_F(CookingPanelTest, AnAdTakesTenMinutesOffWhileTheAllowanceLasts) {
    FillBlender();
    WaitForAd();
    CookFor(900);
    const std::int64_t end = Cook().CookerCompleteTimeTick;
    // One ad short of the limit, so this ad is the last one allowed and its button is gone
    // afterwards. The cook still runs, with about 300 of its 900 seconds left.
    Wallet().CoolTimeSkipCount = GameDefine::recharge_cooker_skip_with_ads_count_limit - 1;
    WatchAd("Cooking/Ad");
    EXPECT_EQ(Cook().CookerCompleteTimeTick, end - 600 * TimeSpan::kTicksPerSecond);
    EXPECT_FALSE(Play().Find("Cooking/Ad"));
}

TEST_F(CookingPanelTest, TheTutorialsCookFinishesForFreeAndCollectingEndsTheLesson) {
    using enum TutorialType;
    Start({{kTool, kBlender}, {11, kStrawberry}});
    DragItem(11, kTool);
    Tap("Ready/Start");
    Wallet().CookerTutorialDone = false;
    // Forgets the eighth step and those after it, so that the popup below can show the eighth. The
    // cook was started before that, as the step needs one to finish.
    std::erase_if(Wallet().CompletedCookerTutorial, [](int step) { return step >= static_cast<int>(Cooker8); });
    Popups().OnCreateTutorialPopup(Cooker8);
    Play().Wait(1);
    EXPECT_EQ(TextOf("ItemPanel/Cooking/Jewels"), Localization::Get("cost_free"));
    Tap("ItemPanel/Cooking/Jewels");
    EXPECT_EQ(Wallet().Jewel, kJewels);

    // The popup is closed before collecting. Taking the dish then marks the whole lesson as done.
    Popups().DisableTutorialPopup();
    Tap("Complete/Collect");
    EXPECT_EQ(CountOf(kJuice), 1);
    EXPECT_TRUE(Wallet().CookerTutorialDone);
}

TEST_F(CookingPanelTest, AnIngredientCellPutsItsItemBack) {
    FillBlender();
    const auto cell = AddressableManager::Instance()
                          ->InstantiateAsync("CookIngredient", Panel().GetNode())
                          ->GetComponent<Cooker_CookerItemManage>();
    // The cell is created by hand and bound to the first ingredient, the apple, which was dragged
    // in first. Pulling it out must leave the ice in the blender.
    cell->Init(kApple, Player().Board->GetSlotData_byKey(kTool), Cook().IngredientData.at(0));
    DoubleTap("CookIngredient/PullOut");
    EXPECT_EQ(CountOf(kApple), 1);
    EXPECT_EQ(Cook().IngredientData.size(), 1u);
}

}  // namespace
}  // namespace game
