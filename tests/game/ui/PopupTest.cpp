/*
 * Checks how popups open, close and are counted, and how the shared messages, toasts and language
 * choice behave on top of that. Popups play a clip while opening and closing, so the tests wait
 * between steps, and some act in the middle of a clip on purpose. The popup count is the state
 * that ties the cases together: it has to return to zero whichever way a popup ends. A small
 * recording popup notes the order of its life-cycle calls.
 */
#include "game/core/EventDelegateManager.h"
#include "game/ui/popups/CommonPopupScaleChange.h"
#include "game/ui/popups/LanguagePopup.h"
#include "tests/game/ui/HudSceneTest.h"

namespace game {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// Notes each life-cycle call in the order received. OnInactive also passes the call on to BaseUI
// before it is noted.
class RecordingPopup : public BaseUI {
public:
    void OnEnableStart() override { heard.emplace_back("opening"); }
    void OnEnableComplete() override { heard.emplace_back("open"); }
    void OnDisableStart() override { heard.emplace_back("closing"); }
    void OnInactive() override {
        BaseUI::OnInactive();
        heard.emplace_back("closed");
    }

    std::vector<std::string> heard;
};

class PopupTest : public HudSceneTest {
protected:
    RecordingPopup& AddPopup(Ref<Node> parent = nullptr) {
        const auto build = [](Node& root) {
            kit::Popup(root.Add<RecordingPopup>(), {});
            // The root is switched off while it is being built, so nothing opens until a test
            // activates the popup itself.
            root.SetActive(false);
        };
        return *Node::Build("Popup", build, parent ? parent : scene_).GetComponent<RecordingPopup>();
    }
    // Leaves texts and buttons the same for every message, so a test varies just the type, the two
    // actions and the footer. Unset actions stay empty.
    static Ref<Node> OpenMessage(CommonPopupType type, Action one = {}, Action two = {},
                                 const std::string& footer = {}) {
        return Popups().OpenCommonPopup(type, "popup_exit_title", "popup_exit_desc", "button_confirm", "button_cancel",
                                        true, std::move(one), std::move(two), {}, footer);
    }
};

TEST_F(PopupTest, StaysCountedUntilItsClosingClipEnds) {
    RecordingPopup& popup = AddPopup();
    popup.SetActive(true);
    // Activating an open popup again must not count it twice or repeat its opening calls.
    popup.SetActive(true);
    Play().Wait(0.5);
    popup.SetActive(false);
    Play().RunFrames(2);
    // The closing clip is still running. The request to open is ignored, the popup stays counted
    // until the clip ends, and it then closes.
    popup.SetActive(true);
    EXPECT_EQ(PopupCount(), 1);

    Play().Wait(0.5);
    EXPECT_EQ(PopupCount(), 0);
    EXPECT_FALSE(popup.GetNode().ActiveSelf());
    EXPECT_THAT(popup.heard, ElementsAre("opening", "open", "closing", "closed"));
}

TEST_F(PopupTest, CountReturnsToZeroHoweverPopupsEnd) {
    int allClosed = 0;
    EventDelegateManager::Instance()->OnPopupAllClosed.Add([&] { ++allClosed; });
    Node& parent = scene_->AddChild("Parent");
    RecordingPopup &destroyed = AddPopup(), &orphaned = AddPopup(parent), &cutShort = AddPopup(), &last = AddPopup();
    for (RecordingPopup* popup : {&destroyed, &orphaned, &cutShort, &last}) popup->SetActive(true);

    destroyed.GetNode().Destroy();
    // Hiding the parent takes away the chance to play a closing clip, and the popup has to leave
    // the count all the same.
    parent.SetActive(false);
    orphaned.SetActive(false);
    cutShort.SetActive(false);
    // Closing is completed by hand and the node destroyed afterwards, so the popup must be taken
    // off the count once and not twice.
    cutShort.FinishClosing();
    cutShort.GetNode().Destroy();
    Play().Wait(0.5);
    EXPECT_EQ(PopupCount(), 1);
    // The event belongs to the moment the count reaches zero, so it stays silent while the last
    // popup is open.
    EXPECT_EQ(allClosed, 0);

    last.SetActive(false);
    Play().Wait(0.5);
    EXPECT_EQ(PopupCount(), 0);
    EXPECT_EQ(allClosed, 1);
}

TEST_F(PopupTest, APopupWhoseParentBlinksWhileItClosesStillCloses) {
    Node& parent = scene_->AddChild("Parent");
    RecordingPopup& popup = AddPopup(parent);
    popup.SetActive(true);
    Play().Wait(0.5);
    popup.SetActive(false);
    // The parent goes off and on within the closing clip, which interrupts it. The popup must not
    // be left active and counted afterwards.
    parent.SetActive(false).SetActive(true);
    Play().Wait(0.5);
    EXPECT_FALSE(popup.GetNode().ActiveSelf());
    EXPECT_EQ(PopupCount(), 0);
}

TEST_F(PopupTest, ADoubleTapActsOnceAndAPooledPopupForgetsItsActions) {
    int confirmed = 0;
    const Ref<Node> first = OpenMessage(CommonPopupType::OneButton, [&] { ++confirmed; }, {}, "E-42");
    Play().Wait(0.5);
    EXPECT_FALSE(Play().Find("ButtonTwo"));
    EXPECT_THAT(TextAt("Description"), testing::EndsWith("\nE-42"));
    // The position is taken before the first tap, so that the second one hits the same spot while
    // the popup is closing.
    const Vec2 button = Driver::PositionOf(*Play().Find("ButtonOne"));
    Play().TapAt(button);
    // Without this the second tap might meet no popup at all and prove nothing.
    ASSERT_TRUE(first->ActiveSelf());
    Play().TapAt(button);
    Play().Wait(0.5);
    EXPECT_EQ(confirmed, 1);

    // The same node comes back from the pool, this time with no actions. Tapping its first button
    // must not raise the count again, or the old action would have been kept.
    EXPECT_EQ(OpenMessage(CommonPopupType::Caution_TwoButton), first);
    EXPECT_TRUE(Play().Find("ButtonTwo"));
    EXPECT_TRUE(DataStack_InGame::Current()->BlockCameraMove);
    Play().Wait(0.5);
    Play().Tap("ButtonOne");
    Play().Wait(0.5);
    EXPECT_EQ(confirmed, 1);
    EXPECT_EQ(PopupCount(), 0);
    EXPECT_FALSE(DataStack_InGame::Current()->BlockCameraMove);
}

TEST_F(PopupTest, MessagesBeyondThePoolAreCountedAndTheNewestLiesOnTop) {
    std::vector<int> answered;
    // The index is captured by value, so each message reports its own number; the vector is shared
    // by reference.
    for (int i = 0; i < 11; ++i) OpenMessage(CommonPopupType::TwoButton, {}, [&answered, i] { answered.push_back(i); });
    EXPECT_EQ(PopupCount(), 11);
    for (int i = 0; i < 11; ++i) {
        // The wait lets the previous clip finish. Each tap then reaches the topmost message, which
        // is why the answers run from 10 down to 0.
        Play().Wait(0.4);
        Play().Tap("ButtonTwo");
    }
    Play().Wait(0.4);
    EXPECT_THAT(answered, ElementsAre(10, 9, 8, 7, 6, 5, 4, 3, 2, 1, 0));
    EXPECT_EQ(PopupCount(), 0);
}

TEST_F(PopupTest, RewardWarningComesAfterTheIntroductionAndIsReleased) {
    Popups().OnCreateRewardListCautionPopup(101001);
    EXPECT_EQ(PopupCount(), 0);

    User().SetTutorialAllDone();
    Popups().OnCreateRewardListCautionPopup(101001);
    const Ref<Node> warning = Play().Find("RewardListCaution");
    EXPECT_EQ(PopupCount(), 1);
    Play().Wait(0.5);
    Play().Tap("RewardListCaution/ButtonOne");
    Play().Wait(0.5);
    // The reference turns empty because the node is destroyed on closing, not kept for reuse.
    EXPECT_FALSE(warning);
    EXPECT_EQ(PopupCount(), 0);
}

TEST_F(PopupTest, ASecondToastStartsOverAndNoneStopsATouch) {
    int taps = 0;
    AddCanvas([&](Node& root) { kit::TouchArea(root, "Below").onClick.Add([&] { ++taps; }); });
    Popups().OnCreateToastMessage("toast_message_user_data_saved");
    Play().Wait(1.5);
    Popups().OnCreateToastMessage("toast_message_shop_not_available", 7);
    // The toast lasts less than 2.5 seconds. Three have passed since the first one, so the text
    // can be there only if the second call restarted the time.
    Play().Wait(1.5);
    EXPECT_THAT(TextAt("ToastMessage/Message"), HasSubstr("7"));
    Play().Tap(*Play().Find("ToastMessage/Message"));
    // The tap lands on the toast's text but has to reach the touch area on the canvas below.
    EXPECT_EQ(taps, 1);
    Play().Wait(1);
    EXPECT_FALSE(Play().Find("ToastMessage"));
}

TEST_F(PopupTest, ServerWaitCountsItsDotsAndExistsOnce) {
    Popups().OnCreateServerLoadingPopup();
    Popups().OnCreateServerLoadingPopup();
    // Dots change every half second. Starting a quarter in puts each reading in the middle of a
    // step, away from the change itself.
    Play().Wait(0.25);
    for (const char* dots : {"", ".", "..", "...", "", "."}) {
        EXPECT_EQ(TextAt("Loading_popup/Message"), Localization::Get("message_server_waiting") + dots);
        Play().Wait(0.5);
    }
    Popups().OnDestroyServerLoadingPopup();
    Play().RunFrames();
    // A single destroy call has to be enough after two create calls, which shows that the second
    // created nothing further.
    EXPECT_FALSE(Play().Find("Loading_popup"));
}

TEST_F(PopupTest, ChoosingGermanSavesEveryPartAndQuits) {
    // The popup starts inactive, so the search has to include inactive children.
    AddCanvas([](Node& root) { AddLanguagePopup(root); }).GetComponentInChildren<LanguagePopup>(true)->SetActive(true);
    Play().Wait(0.5);
    Play().TapText("English");
    // Tapping English asks for no confirmation, so the language popup remains the one popup
    // counted.
    EXPECT_EQ(PopupCount(), 1);

    User().SetGold(4321);
    Play().TapText("Deutsch");
    Play().Wait(0.5);
    EXPECT_FALSE(Play().Find("Common_Popup/CloseButton"));
    Play().Tap("Common_Popup/ButtonOne");
    EXPECT_TRUE(Play().HasQuit());
    EXPECT_THAT(Play().Store("UserData_Client").value(), HasSubstr("\"CurrentLanguage\":15"));
    // The gold was changed just before the choice. Finding it in the store shows that user data is
    // written before quitting, along with the language.
    EXPECT_THAT(Play().Store("UserData").value(), HasSubstr("4321"));
}

TEST(CommonPopupScaleChangeTest, TheTighterSideDecides) {
    // Both cases fit a reference of 1080 by 1920. Here each side gives 4/3; in the next case the
    // width gives 2 and the height 1, and the smaller value wins.
    EXPECT_FLOAT_EQ(CommonPopupScaleChange::ScaleFor({1440, 2560}), 4.0f / 3);
    EXPECT_FLOAT_EQ(CommonPopupScaleChange::ScaleFor({2160, 1920}), 1);
}

}  // namespace
}  // namespace game
