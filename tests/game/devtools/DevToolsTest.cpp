/*
 * Drives the developer tools through their own screens. CheatPanelTest enters the game with the
 * cheat panel and fills its rows by name; TestSceneTest starts in the test scene, opens a page by
 * its tab and then works on the tester component found there, either by taps and keys or by
 * calling its methods. Animations and physics need game time, so most checks come after a Wait.
 */
#include "game/devtools/DevTools.h"

#include "engine/input/Input.h"
#include "engine/ui/Ui.h"
#include "game/data/Metadata.h"
#include "game/devtools/testers/Player.h"
#include "game/devtools/testers/SnapScrollTest.h"
#include "game/devtools/testers/SpineSkinTester.h"
#include "game/devtools/testers/WorldObjectAnimTest.h"
#include "game/player/InfoManager.h"
#include "tests/play/EnterGame.h"
#include "tests/play/PlayTest.h"

namespace game::devtools {
namespace {

class CheatPanelTest : public PlayTest {
protected:
    void SetUp() override {
        // The start option must be set before the first use of Play(), which enters the game with
        // it.
        options_.start = StartWithCheatPanel;
        EnterGameAsRegular(Play());
    }
    void Run(const std::string& row, const std::string& input) {
        Play().Find(row + "/InputField")->GetComponent<InputField>()->SetText(input);
        Play().Tap(row + "/Run");
    }
};

TEST_F(CheatPanelTest, TakesOnlyInputsThatAreNumbers) {
    const UserData& user = *InfoManager::Instance()->UserData;
    const auto boosts = user.CookBoost();
    // Only "10" counts: the empty text and 1.5 are not whole numbers, and 99999999999 is beyond a
    // 32-bit int. A single accepted extra would move the total away from boosts + 10.
    for (const char* input : {"", "1.5", "99999999999", "10"}) Run("AddSkipTicket", input);
    EXPECT_EQ(user.CookBoost(), boosts + 10);

    Play().Tap("Page2Tab");
    Run("Object (8)", "abc");
    EXPECT_EQ(Play().Store("Temp_GenerateSpeed"), std::nullopt);
    Run("Object (8)", "1.5");
    EXPECT_EQ(Play().Store("Temp_GenerateSpeed"), "1.5");
}

TEST_F(CheatPanelTest, MakesWayForTheTestPurchaseAndTheReviewPopup) {
    auto& products = Metadata::ShopIAP.infos_byProductID;
    // Files the first product's row under the test product's id in the live table. This has to
    // happen before TestIAP is run, so that the purchase finds a row.
    products.Set("server_purchase_test", products.At(products.Keys().front()));
    Play().Tap("ResetVideoBonus/Run");
    Play().Tap("Page2Tab");
    Play().Tap("TestIAP/Run");
    Play().Tap("Accept");
    ASSERT_TRUE(Play().WaitUntil([&] { return Play().Shows("결제 성공"); }));
    Play().TapText("닫기");

    Play().Tap("OpenCheats");
    Play().Tap("OpenReviewPopup/Run");
    EXPECT_TRUE(Play().Find("Review_Popup"));
    EXPECT_FALSE(Play().Find("CheatPanel"));
}

class TestSceneTest : public PlayTest {
protected:
    TestSceneTest() { options_.start = StartTestScene; }

    template <class Tester>
    Tester& Open(const std::string& page) {
        // The tab comes first because the tester is looked up on the page it opens. The result is
        // dereferenced at once, so the page must hold such a component.
        Play().Tap(page + "Tab");
        return *Engine::Current().FindComponent<Tester>();
    }
};

TEST_F(TestSceneTest, EveryButtonOfEveryPageRunsWithoutAnError) {
    // The Snap page reads a card number from this field, so it needs a valid one before the loop
    // reaches its buttons.
    Open<SnapScrollTest>("Snap")._input->SetText("3");
    for (const Ref<Node>& tab : Play().Find("Menu/Tabs")->Children()) {
        Play().Tap(*tab);
        // "Buttons" is looked up anew after each tab, since every page brings its own.
        for (const Ref<Node>& button : Play().Find("Buttons")->Children()) {
            Play().Tap(*button);
            Play().Wait(0.3);
        }
        // Taking the errors here empties the log for the next page, so a failure is reported under
        // the tab that caused it.
        EXPECT_THAT(Log::TakeErrors(), testing::IsEmpty()) << tab->Name();
    }
}

TEST_F(TestSceneTest, DownWinsOverUpAndLettingGoStops) {
    Rigidbody2D& body = *Open<Player>("Keys").rgd;
    // The tilt gives the last check something to prove: letting go must turn the body back to 0 as
    // well as stop it.
    body.GetNode().SetLocalRotation(30);
    for (const char* key : {"Up", "S"}) Input::FeedKey(key);
    Play().Wait(1);
    EXPECT_LT(body.GetNode().Position().y, -1);

    for (const char* key : {"Up", "S"}) Input::FeedKeyUp(key);
    // The release is only fed to the input here; a frame has to run before the player component
    // acts on it.
    Play().RunFrames();
    EXPECT_EQ(body.velocity, Vec2(0));
    EXPECT_EQ(body.GetNode().LocalRotation(), 0);
}

TEST_F(TestSceneTest, AThrowKeepsItsArcThroughASecondPress) {
    Play().Tap("ThrowTab");
    Play().Tap("Move");
    Play().Tap("Move");
    const Node& apple = *Play().Find("item_apple");
    float top = 0;
    EXPECT_TRUE(Play().WaitUntil(
        [&] {
            // The predicate also records the highest point seen on the way. A second press that
            // restarted the throw would miss x = 2 within 0.45 seconds, and one that added to it
            // would push the top beyond 0.2.
            top = std::max(top, apple.Position().y);
            return apple.Position().x == 2;
        },
        0.45));
    EXPECT_NEAR(top, 0.2f, 0.005f);
}

TEST_F(TestSceneTest, SnapCentresTheTypedCardAndRefusesAnUnknownOne) {
    auto& test = Open<SnapScrollTest>("Snap");
    test._input->SetText("6");
    test.SnapTo();
    Play().Wait(0.8);
    EXPECT_NEAR(test._items.at(6)->WorldRect().Center().x, kScreenWidth / 2, 1);
    // The text is a valid number but no valid index, so the exception comes from the lookup of the
    // card and not from reading the field.
    test._input->SetText("-1");
    EXPECT_THROW(test.SnapTo(), std::out_of_range);
}

TEST_F(TestSceneTest, ResetUndoesARestoration) {
    auto& test = Open<WorldObjectAnimTest>("Area");
    const Node& ruin = test.BeforeSprites.back()->GetNode();
    // Copied before the animation starts, because `ruin` is a live node that the animation
    // changes.
    const Vec3 home = ruin.Position();
    test.PlayChangeAreaAnim();
    Play().Wait(2.5);
    EXPECT_FALSE(ruin.ActiveInHierarchy());
    EXPECT_NEAR(test.AfterSprites.back()->color.a, 1, 0.01f);

    test.ResetWorldObject();
    EXPECT_TRUE(ruin.ActiveInHierarchy());
    EXPECT_LT(glm::distance(ruin.Position(), home), 0.001f);
}

TEST_F(TestSceneTest, APartGoesOnTopOfTheSampleLookAndEveryPresetDresses) {
    auto& test = Open<SpineSkinTester>("Skins");
    const Skeleton& cat = test.GetComponent<SkeletonAnimation>()->GetSkeleton();
    // Counted before the cap goes on. A larger count afterwards shows that the part was added to
    // the look instead of replacing it.
    const size_t bare = cat.GetSkin()->All().size();
    test.ChangeSkinSet("acc_cap");
    EXPECT_GT(cat.GetSkin()->All().size(), bare);

    // Without presets the loop below would pass without checking anything.
    ASSERT_FALSE(test.Presets.empty());
    for (const std::string& preset : test.Presets) EXPECT_NO_THROW(test.ChangeSkinByData(preset)) << preset;
    // "-1" is accepted as a part number, while a text that is no number throws.
    EXPECT_NO_THROW(test.ChangeSkinByData("hair", "-1"));
    EXPECT_THROW(test.ChangeSkinByData("hair", "wig"), std::invalid_argument);
}

}  // namespace
}  // namespace game::devtools
