/*
 * Boots the game and follows it from the first screen to the board or the world, and out again
 * through the back key. The tests cover the choice of language, steps that fail during startup,
 * the day change, the starter offer, and what is saved or uploaded on leaving. Boot() stops once
 * the save is ready, LoadInGameScene() goes on until the game scene exists, and
 * WaitForFirstScreen() until the loading screen is gone. Tests that break or change the start
 * therefore act between the last two.
 */
#include "engine/input/Clipboard.h"
#include "engine/text/Localization.h"
#include "game/boot/AppInstance.h"
#include "game/core/EventDelegateManager.h"
#include "game/core/TimerManager.h"
#include "game/core/utils/Pictures.h"
#include "game/player/InfoManager.h"
#include "game/shop/packages/PopupStarterPackage.h"
#include "game/ui/BackButtonManager.h"
#include "game/ui/DataStack_InGame.h"
#include "game/ui/UIManager.h"
#include "tests/game/online/OnlineTest.h"

namespace game {
namespace {

constexpr const char* kUpload = "user/update_save_data";

class BootTest : public OnlineTest {
protected:
    void Boot() { WaitForSave(Play()); }
    /// As a player who has seen the opening and the tutorial.
    void LoadInGameScene() {
        Boot();
        // Marked as done before Play is tapped, so the scene starts without the opening or the
        // tutorial.
        Player().UserData->FinishCutScene();
        Player().UserData->SetTutorialAllDone();
        Play().TapText("Play");
        // The context appears while the loading screen is still up, so this returns in the middle
        // of the start.
        ASSERT_TRUE(Play().WaitUntil([] { return static_cast<bool>(DataStack_InGame::Current()); }));
        Play().RunFrames();
    }
    void WaitForFirstScreen() {
        ASSERT_TRUE(Play().WaitUntil([this] { return !Play().Find("Canvas_Loading"); }, 5));
    }
};

TEST_F(BootTest, TheStoredLanguageWinsOverTheDevices) {
    options_.language = "Korean";
    Boot();
    EXPECT_EQ(Localization::Language(), "Korean");
    // Saved by the game itself, and after the restart it outranks the device's Korean.
    Player().Client->SetCurrentLocalization(SystemLanguage::German);
    Play().Restart();
    Boot();
    EXPECT_EQ(Localization::Language(), "German");
}

TEST_F(BootTest, AnUnreadableClientRecordAndAnUnsupportedDeviceGiveEnglish) {
    options_.language = "German";
    Boot();
    // Text that is not JSON, JSON that is not an object, and an object with an unusable language.
    // Each must end in English, not in an exception or in the language set before.
    for (const char* record : {"{oops", "[]", R"({"CurrentLanguage": "x"})"}) {
        platform::DeviceStore::Current().SetString("UserData_Client", record);
        AppInstance::Instance()->SetLocalization();
        EXPECT_EQ(Localization::Language(), "English") << record;
    }
}

TEST_F(BootTest, TheLoadingScreenCopiesTheIdAndGivesWayToTheWorld) {
    LoadInGameScene();
    Player().SetFirebaseUID("cat-42");
    Play().TapText("Copy");
    EXPECT_EQ(Clipboard::LastText(), "cat-42");
    WaitForFirstScreen();
    EXPECT_FALSE(DataStack_InGame::Current()->IsIngame);
}

TEST_F(BootTest, AFailingStepShowsWhatFailedAndLeavesTheSaveAlone) {
    LoadInGameScene();
    const auto stored = Play().Store("UserData");
    // Makes the wallet in memory differ from the stored one, so that a save after the failure
    // would be noticed.
    Player().UserData->userDataItem->FirstCutScenePlayed = false;
    // Takes away what a startup step needs; the failure is then reported under that step's name.
    DataStack_InGame::Current()->CommonUIManage = nullptr;
    Play().Wait(2);
    EXPECT_TRUE(Play().Shows("panels"));
    EXPECT_THAT(Log::TakeErrors(), testing::ElementsAre(testing::HasSubstr("panels")));

    // Losing focus and quitting are both moments when a running game saves. After a failed start,
    // neither may touch the stored record.
    Play().SetFocus(false);
    Play().Tap("StartupFailure/Quit");
    EXPECT_TRUE(Play().HasQuit());
    Play().KillAndRestart();
    EXPECT_EQ(Play().Store("UserData"), stored);
}

TEST_F(BootTest, AFailedStartUploadsNothing) {
    LoadInGameScene();
    DataStack_InGame::Current()->CommonUIManage = nullptr;
    Play().Wait(2);
    EXPECT_EQ(Log::TakeErrors().size(), 1u);
    const auto before = Requested();
    // A change to the wallet after the failure must not cause a request to the server.
    Player().UserData->AddJewel(1);
    Play().Wait(1);
    EXPECT_EQ(Requested(), before);
}

TEST_F(BootTest, AFailingManagerEndsTheBootWithoutWritingASave) {
    ASSERT_TRUE(Play().WaitUntil([] { return static_cast<bool>(TimerManager::Instance()); }));
    // Destroyed as soon as it exists, while the boot is still going on, so the step that loads the
    // save fails.
    TimerManager::Instance()->GetNode().Destroy();
    EXPECT_TRUE(Tells("startup_failed_title", 5));
    EXPECT_FALSE(AppInstance::Instance()->GetCreateManagerDone());
    EXPECT_THAT(Log::TakeErrors(), testing::ElementsAre(testing::HasSubstr("\"save\"")));

    Play().SetFocus(false);
    Play().Tap("StartupFailure/Quit");
    Play().KillAndRestart();
    // Nothing at all was stored, so the next start does not mistake a half-built player for a real
    // save.
    EXPECT_EQ(Play().Store("UserData"), std::nullopt);
}

TEST_F(BootTest, TheStarterOfferOpensOnceOnTheFirstStartOfADay) {
    const auto isOffered = [] { return UIManager::Instance()->_starterPackagePopup->IsActiveAndEnabled(); };
    EnterGameAsRegular(Play(), [] { Player().OutGameQuest->dataItem->CompletedIndex = {5}; });
    EXPECT_TRUE(isOffered());
    EXPECT_EQ(BackButtonManager::Instance()->PopupCount(), 1);

    Play().Tap("StarterPopup/CloseButton");
    Play().Wait(0.5);
    // No days away is a restart on the same day, without the offer; one day away brings it back.
    for (const int daysAway : {0, 1}) {
        Play().Restart(TimeSpan::FromDays(daysAway));
        EnterGame(Play());
        EXPECT_EQ(isOffered(), daysAway > 0);
    }
}

TEST_F(BootTest, ARefusedWorldViewOpensTheBoardAndChangesNothing) {
    LoadInGameScene();
    // Keeps the loading screen up, so the order wave set next is in place before the start chooses
    // its first view.
    Play().Wait(0.8);
    *Player().Quest->GetQuestDataItem() = {.CurrentQuestWave = 17};
    WaitForFirstScreen();
    const auto context = DataStack_InGame::Current();
    EXPECT_TRUE(context->IsIngame);

    int switches = 0;
    EventDelegateManager::Instance()->OnIngameTransitionEvent.Add([&](bool) { ++switches; });
    // Asks for the world, which is refused: the board stays, and listeners hear of no switch.
    context->ChangeGameView(false);
    EXPECT_TRUE(context->IsIngame);
    EXPECT_EQ(switches, 0);
}

TEST_F(BootTest, ATimerThatFiresBeforeMidnightStartsTheDayOnlyOnce) {
    options_.now = DateTime(2027, 1, 4, 23, 59, 50);
    LoadInGameScene();
    WaitForFirstScreen();
    int newDays = 0;
    EventDelegateManager::Instance()->OnItsNewDayEvent.Add([&] { ++newDays; });

    // Turning the clock back makes the timer run out while it is still before midnight. It has to
    // wait for the date itself: the first 12 seconds bring no new day, the next 12 exactly one.
    Play().Skip(TimeSpan::FromSeconds(-10));
    Play().Wait(12);
    EXPECT_EQ(newDays, 0);
    Play().Wait(12);
    EXPECT_EQ(newDays, 1);
    // The timer is set again for the following midnight, so nearly a full day remains.
    EXPECT_GT(TimerManager::Instance()->GetRemainTime_byTimerType(TimerType::NewDay).TotalHours(), 23);
}

TEST_F(BootTest, TheBackKeyAsksAgainAfterEachDismissalAndThenQuits) {
    Boot();
    int allClosed = 0;
    EventDelegateManager::Instance()->OnPopupAllClosed.Add([&] { ++allClosed; });
    // An empty text stands for the popup's close button, so both ways of dismissing it are tried.
    for (const char* dismiss : {"Stay", ""}) {
        Play().Key("Escape");
        // A second press while the question is open must not stack another one.
        Play().Key("Escape");
        Play().Wait(0.5);
        EXPECT_EQ(BackButtonManager::Instance()->PopupCount(), 1);
        *dismiss ? Play().TapText(dismiss) : Play().Tap("Common_Popup/CloseButton");
        Play().Wait(0.5);
    }
    // With nothing open, this must not report again that the popups are closed; the two dismissals
    // account for both events.
    BackButtonManager::Instance()->RemoveOpenedPopupCount();
    EXPECT_EQ(allClosed, 2);

    Play().Key("Escape");
    Play().TapText("Quit");
    EXPECT_TRUE(Play().HasQuit());
}

TEST_F(BootTest, ASignedInPlayerWhoQuitsIsSavedAndUploaded) {
    LoadInGameScene();
    WaitForFirstScreen();
    const int version = Player().DataVersion->GetDateVersion(ServerSaveType::Board);
    Play().Key("Escape");
    Play().TapText("Quit");
    Play().Wait(1);
    EXPECT_TRUE(Play().HasQuit());
    // Raised by exactly one, so leaving the game saves the board once.
    EXPECT_EQ(Player().DataVersion->GetDateVersion(ServerSaveType::Board), version + 1);
}

TEST_F(BootTest, TheExitSavesAndQuitsHoweverTheUploadFails) {
    FakeBackend backend;
    options_.backendUrl = backend.Url();
    for (const std::string& answer : {std::string("junk"), ScriptedServer::Answer(500, R"({"code":1})")}) {
        SCOPED_TRACE(answer);
        // The upload is accepted while the game is entered, so the bad answer hits just the one
        // made on exit.
        backend.Agree(kUpload);
        EnterGameAsRegular(Play());
        Play().Wait(1);
        backend.Answer(kUpload, answer);
        // Changed in memory alone, so the value can reach the next start only through the save
        // made on exit.
        const int64_t jewels = ++Player().UserData->userDataItem->Jewel;
        Play().Key("Escape");
        TapKey("popup_exit_confirm");
        EXPECT_TRUE(Quits(6));
        // The end of the run hears the refusal.
        Play().KillAndRestart();
        // Clears the errors that the failed upload was expected to log.
        Log::TakeErrors();
        Boot();
        EXPECT_EQ(Jewels(), jewels);
    }
}

TEST_F(BootTest, LosingFocusBeforeTheSignInSavesWithoutRaisingVersions) {
    Boot();
    const auto wallet = Play().Store("UserData"), versions = Play().Store("UserData_DataVersion");
    // Gives the save something new to write, so the stored wallet differs if it was saved.
    Player().UserData->userDataItem->FirstCutScenePlayed = true;
    Play().SetFocus(false);
    EXPECT_NE(Play().Store("UserData"), wallet);
    EXPECT_EQ(Play().Store("UserData_DataVersion"), versions);
}

TEST_F(BootTest, ScreenCopiesCountFromTheLowerLeft) {
    LoadInGameScene();
    const Bitmap screen = Play().Capture();
    const Bitmap area = Util::MakeSamplePartialScreenShotImage(2, 3, 450, 60);
    // The area is 2 wide and 3 high, so its last row is 2. That row lies 60 above the bottom of
    // the screen, and since bitmaps count rows from the top, it is height - 1 - 60 = height - 61.
    EXPECT_EQ(area.At(0, 2), screen.At(450, screen.height - 61));
    EXPECT_EQ(Bitmap::LoadPng(Util::MakeSampleScreenShotImage()).height, screen.height);
}

}  // namespace
}  // namespace game
