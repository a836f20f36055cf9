/*
 * Drives the settings popup of a running game by taps and checks what linking, logging out,
 * deleting an account and the smaller switches leave behind. The fixture's constructor enters the
 * game and opens the popup, so a test body starts there. Tests that leave the account follow one
 * order: confirm, wait until the game quits, look at what remains, restart, then come back in.
 * Expected values are therefore taken before the restart and compared with the player's data after
 * it.
 */
#include <regex>

#include "engine/input/Clipboard.h"
#include "game/ui/DataStack_InGame.h"
#include "tests/game/online/OnlineTest.h"

namespace game {
namespace {

using namespace testing;

class SettingsTest : public OnlineTest {
protected:
    SettingsTest() { EnterAndOpenSettings(); }

    void EnterAndOpenSettings() {
        EnterGameAsRegular(Play());
        Play().Tap("Hud/Settings");
    }
    // The provider becomes part of the button's path, so it must be spelt as there, such as
    // "Google". The guest row has to be showing, which it no longer is once both Google and Apple
    // are linked.
    void Link(const std::string& provider) {
        Play().Tap("GuestRow/Button");
        Play().Tap("LinkPopup/" + provider);
        Play().Tap("SignInSheet/Accept");
        Play().Wait(1);
    }
    void LogOut() {
        Play().Tap("Setting_Popup/LogOut");
        Play().Wait(1);
        TapKey("popup_account_logout_confirm");
    }
    // Starts from the title, not from the settings, and returns without waiting for the sign-in to
    // finish, so callers wait for that themselves.
    void SignInWithGoogle() {
        Play().Tap("Buttons/Account");
        Play().Tap("AccountPanel/Google");
        Play().Tap("SignInSheet/Accept");
    }
    // Gives one text per save type in the order of the list, so equal indexes mean the same part.
    // Cutting out the time leaves its comma behind: {"LastRechargeTimeTicks":12,"A":1} becomes
    // {,"A":1}, which is good for comparing but not for parsing.
    static std::vector<std::string> AllParts() {
        std::vector<std::string> parts;
        // The starting generators note the time on every frame, also between the last upload and the quit.
        const std::regex lastCharge(R"("LastRechargeTimeTicks":\d+)");
        for (const ServerSaveType type : Player().ServerSaveTypeAllList)
            parts.push_back(std::regex_replace(Player().GetSaveData(type), lastCharge, ""));
        return parts;
    }
};

TEST_F(SettingsTest, AfterLinkingAndLoggingOutAllTenPartsReturn) {
    Link("Google");
    Player().Board->UserData_BoardData->FruitBasketFixedGenerateCount = 5;
    Player().RewardList->AddRewardItems({100001});
    Player().Shop->ShopDataInit();
    Player().Shop->AddPurchasePackageData("qb2_picnic_package");
    const std::string userId = Player().FirebaseUID;
    const int64_t jewels = Jewels();
    LogOut();
    ASSERT_TRUE(Quits());
    EXPECT_THAT(Services().Store().Keys(), IsEmpty());
    EXPECT_FALSE(Services().Identity().CurrentUser());
    // The store is empty by now, so the expected parts come from the player's data, and must be
    // read before the restart.
    const std::vector<std::string> saved = AllParts();
    const auto versions = Player().DataVersion->dataVersionDataItem;

    Play().Restart();
    SignInWithGoogle();
    while (!Server().IsInitDone()) Play().RunFrames(1);
    EXPECT_EQ(Player().FirebaseUID, userId);
    EXPECT_EQ(Jewels(), jewels);
    const std::vector<std::string> restored = AllParts();
    // The first part holds the times of the last entry and recharge, which move on.
    for (size_t part = 1; part < saved.size(); ++part) EXPECT_EQ(restored[part], saved[part]) << part;
    // Coming back may raise a version, say from 7 to 8, but must not lower it.
    for (const auto& [type, version] : versions) EXPECT_GE(Player().DataVersion->GetDateVersion(type), version);
    EnterGame(Play());
}

TEST_F(SettingsTest, AGuestGetsTheCafeBackEvenWhenTheTokenHadExpired) {
    Player().UserData->AddJewel(77);
    const int64_t jewels = Jewels();
    Play().Wait(1);
    Play().Skip(TimeSpan::FromHours(2));
    LogOut();
    ASSERT_TRUE(Quits());
    EXPECT_THAT(Services().Store().Keys(), IsEmpty());
    Play().Restart();
    // No provider was linked, so the guest comes back by the plain way in.
    EnterGame(Play());
    EXPECT_EQ(Jewels(), jewels);
}

TEST_F(SettingsTest, ALogOutWhoseUploadGetsNoAnswerQuitsWithoutWiping) {
    Link("Google");
    // Set only after linking, so that the steps before it still have a working connection.
    Services().Http().SetFault(platform::Fault::Fail);
    LogOut();
    // Once the upload's three re-sends, 3.5 s of pauses in all, have failed too.
    ASSERT_TRUE(Quits(5));
    // A completed log out empties the store and signs the user out; without the upload both must
    // stay.
    EXPECT_TRUE(Play().Store("UserData"));
    EXPECT_TRUE(Services().Identity().CurrentUser());
}

TEST_F(SettingsTest, DeletingTakesTheExactWordAndStartsAfresh) {
    // Read before linking, because the first link pays jewels that a fresh cafe must not have.
    const int64_t startingJewels = Jewels();
    Link("Google");
    const auto confirmWith = [&](const char* word) {
        Play().Tap("Setting_Popup/Delete");
        Play().Tap("DeletePopup/Word");
        Play().Type(word);
        Play().Tap("DeletePopup/Confirm");
        return Quits();
    };
    // One word differs in case, the other by a trailing space, so neither may be forgiven. Each
    // try opens the popup anew, hence the cancel.
    for (const char* wrong : {"delete", "DELETE "}) {
        ASSERT_FALSE(confirmWith(wrong));
        Play().Tap("DeletePopup/Cancel");
    }
    ASSERT_TRUE(confirmWith("DELETE"));
    EXPECT_FALSE(Services().Identity().CurrentUser());

    Play().Restart();
    SignInWithGoogle();
    EnterGame(Play());
    EXPECT_THAT(Requested(), Contains("auth/register"));
    EXPECT_EQ(Jewels(), startingJewels);
    EXPECT_FALSE(Player().UserData->IsIngameTutorialAllDone());
}

TEST_F(SettingsTest, TheNextCafeCanLinkWhatADeletedOneHadLinked) {
    Link("Google");
    Play().Tap("Setting_Popup/Delete");
    Play().Tap("DeletePopup/Word");
    Play().Type("DELETE");
    Play().Tap("DeletePopup/Confirm");
    ASSERT_TRUE(Quits());

    Play().Restart();
    EnterAndOpenSettings();
    Link("Google");
    EXPECT_TRUE(Services().Identity().CurrentUser().value().IsLinked(platform::kGoogleProviderId));
}

TEST_F(SettingsTest, OnlyTheFirstLinkPaysAndTheRowsFollowTheLinks) {
    // Filters a fixed list, so the result keeps this order whatever the layout on the screen.
    const auto rows = [&] {
        std::vector<std::string> shown = {"GoogleRow", "AppleRow", "GuestRow", "Hint"};
        std::erase_if(shown, [&](const std::string& row) { return !Play().Find("Links/" + row); });
        return shown;
    };
    const int64_t jewels = Jewels();
    EXPECT_THAT(rows(), ElementsAre("GuestRow", "Hint"));
    Link("Apple");
    EXPECT_THAT(rows(), ElementsAre("AppleRow", "GuestRow"));
    Link("Google");
    EXPECT_THAT(rows(), ElementsAre("GoogleRow", "AppleRow"));
    for (const char* row : {"AppleRow/Button", "GoogleRow/Button"}) {
        Play().Tap(row);
        Play().Tap("UnlinkPopup/Confirm");
    }
    Play().Wait(1);
    // Unlike at the start, the hint stays away when the guest row stands alone again.
    EXPECT_THAT(rows(), ElementsAre("GuestRow"));
    // From 100 jewels this expects 120: a second paid link would give 140, and a reward taken back
    // on unlinking 100.
    EXPECT_EQ(Jewels(), jewels + 20);
}

TEST_F(SettingsTest, AnAccountOfAnotherCafeCannotBeLinked) {
    Link("Google");
    LogOut();
    ASSERT_TRUE(Quits());
    Play().Restart();
    EnterAndOpenSettings();
    // Counted in the second cafe, so a reward paid for the refused link would show.
    const int64_t jewels = Jewels();
    Link("Google");
    EXPECT_TRUE(Tells("popup_fb_already_linked_title"));
    TapKey("button_confirm");
    EXPECT_FALSE(Play().Find("SecondDim"));
    EXPECT_EQ(Jewels(), jewels);
}

TEST_F(SettingsTest, EachButtonActsOnceAfterReopeningAndLeavesNoDimBehind) {
    Play().Tap("Setting_Popup/CloseButton");
    EXPECT_FALSE(DataStack_InGame::Current()->BlockCameraMove);
    Play().Tap("Hud/Settings");
    EXPECT_TRUE(DataStack_InGame::Current()->BlockCameraMove);

    // Tapped once after the reopening: a handler attached twice would switch the music off and on
    // again, and the store would not say false.
    Play().Tap("Switches/Music");
    Play().Tap("Pages/Notifications");
    Play().Tap("NotificationPopup/Cooker");
    Play().Tap("NotificationPopup/CloseButton");
    EXPECT_THAT(
        Play().Store("UserData_Client").value(),
        AllOf(HasSubstr(R"("IsBGMOn":false)"), HasSubstr(R"("CookNotiOn":false)"), HasSubstr(R"("IsSFXOn":true)")));

    Play().Tap("Pages/Language");
    Play().Tap("LanguagePopup/CloseButton");
    Play().Tap("Setting_Popup/LogOut");
    TapKey("popup_account_logout_cancel");

    Play().Tap("WebLinks/Terms");
    Play().Tap("Pages/Support");
    // Exactly two links in this order, so a button that fires twice fails here. A mailto link must
    // have its spaces encoded.
    EXPECT_THAT(Services().Links().Opened(),
                ElementsAre(Localization::Get("url_terms_and_conditions"),
                            AllOf(StartsWith("mailto:"), HasSubstr(Player().FirebaseUID), Not(HasSubstr(" ")))));
    Play().Tap("Account/Copy");
    EXPECT_EQ(Clipboard::LastText(), Player().FirebaseUID);
}

}  // namespace
}  // namespace game
