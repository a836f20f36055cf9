#include <fmt/ranges.h>

#include <fstream>
#include <random>

#include "game/data/GameDefine.h"
#include "game/data/Metadata.h"
#include "game/online/LeaveAccount.h"
#include "game/online/title/ProviderSignIn.h"
#include "game/online/title/Scene_Init.h"
#include "game/player/records/UserDataItem.h"
#include "sqlite/Database.h"
#include "tests/game/online/OnlineTest.h"
#include "tests/support/ReconnectingPeers.h"

namespace game {
namespace {

using namespace testing;

constexpr const char* kConnectionError = "popup_server_request_time_out_title";

class SignInTest : public OnlineTest {
protected:
    using StoreChanges = std::vector<std::pair<std::string, std::optional<std::string>>>;

    /// Kills the game and changes keys of its store, deleting those without a text, before it starts again.
    void KillAndStore(const StoreChanges& changes) {
        Play().KillAndRestart({}, [&] {
            platform::DeviceStore store(options_.dataFolder / "store.sqlite");
            for (const auto& [key, text] : changes) text ? store.SetString(key, *text) : store.DeleteKey(key);
            store.Commit();
            ASSERT_TRUE(store.WaitForDisk());
        });
    }
    void KillAndStore(const std::string& key, const std::optional<std::string>& text) { KillAndStore({{key, text}}); }
    void SignInWithGoogle() {
        Play().Tap("Buttons/Account");
        Play().Tap("AccountPanel/Google");
        Play().Tap("SignInSheet/Accept");
    }

    /// What the player made: the figures and the board, which a save that is kept brings back whole.
    struct Cafe {
        int level = 0, gold = 0;
        int64_t jewels = 0;
        std::map<int, int> board;
        bool operator==(const Cafe&) const = default;
        friend std::ostream& operator<<(std::ostream& out, const Cafe& cafe) {
            return out << fmt::format("level {}, gold {}, jewels {}, board {}", cafe.level, cafe.gold, cafe.jewels,
                                      fmt::join(cafe.board, " "));
        }
    };
    static Cafe TheCafe() {
        Cafe cafe{.level = Player().UserData->userDataItem->Level,
                  .gold = Player().UserData->userDataItem->Gold,
                  .jewels = Jewels()};
        for (const auto& [slot, record] : Player().Board->GetBoardData()->SlotData) {
            if (!record->IsEmpty()) cafe.board[slot] = record->ItemIndex;
        }
        return cafe;
    }
    /// A cafe far from the starting one, saved on the device and on the account.
    Cafe MakeCafe() {
        EnterGameAsRegular(Play(), [] {
            UserDataItem& user = *Player().UserData->userDataItem;
            user.Level = 9;
            user.Gold = 4321;
            Player().UserData->AddJewel(77);
            for (const auto& [index, item] : Metadata::IngameItem.infos) user.GainedItemCollections.Set(index, true);
            for (int slot = 0; slot < BoardDataItem::kSlotCount; ++slot) Player().Board->DeleteSlotData_byKey(slot);
            const std::map<int, int> board = {{0, 101001}, {1, 101002}, {9, 101001}};
            for (const auto& [slot, item] : board) Player().Board->CreateSlotData_byCreateItem(slot, item);
        });
        Player().SaveAllData(true);
        Play().Wait(1);
        return TheCafe();
    }
    std::filesystem::path Records() const { return options_.dataFolder / "services.sqlite"; }
    /// The records and their journals, which a damaged file takes along when it is set aside.
    void RemoveRecords() const {
        for (const char* suffix : {"", "-wal", "-shm"})
            std::filesystem::remove(std::filesystem::path(Records()) += suffix);
    }

    static int Attributed(const std::string& eventName) {
        const std::string token = Metadata::AdjustEventToken.GetToken_byEventName(eventName).value();
        return std::ranges::count(Services().Attribution().Recent(), token,
                                  [](const auto& event) { return event.Text("token"); });
    }
};

TEST_F(SignInTest, AFirstStartRegistersAndTheNextSignsInSilently) {
    EnterGame(Play());
    const std::vector<std::string> requested = Requested();
    EXPECT_THAT(std::vector(requested.begin(), requested.begin() + 4),
                ElementsAre("auth/signin", "auth/register", "user/get_account", "user/sync_save_data"));
    EXPECT_THAT(requested, Contains("user/get_metadata"));
    EXPECT_THAT(Reported("LOGIN_FLOW_CHECK", "STEP"), ElementsAre("Firebase Login", "Show Button", "Click Button Guest",
                                                                  "Get Firebase Token", "Login Flow Start"));
    EXPECT_THAT(Reported("INITIAL_LAUNCH_FUNNEL", "STEP"), IsSupersetOf({"User Registered", "User Data Loaded"}));
    for (const char* event : {"aj_app_open", "aj_first_open", "aj_sign_up", "aj_data_load"})
        EXPECT_EQ(Attributed(event), 1) << event;
    const std::string userId = Player().FirebaseUID;

    Play().Restart();
    EnterGame(Play());
    EXPECT_EQ(Player().FirebaseUID, userId);
    EXPECT_THAT(Requested(), Not(Contains("auth/register")));
    EXPECT_THAT(Reported("LOGIN_FLOW_CHECK", "STEP"), AllOf(Contains("Auto Login"), Not(Contains("Show Button"))));
    EXPECT_THAT(Reported("INITIAL_LAUNCH_FUNNEL", "STEP"), IsEmpty());
    EXPECT_EQ(Attributed("aj_app_open"), 1);
    EXPECT_EQ(Attributed("aj_first_open"), 0);
}

TEST_F(SignInTest, ACancelledOrFailedSignInBringsTheButtonsBack) {
    for (const char* provider : {"AccountPanel/Google", "AccountPanel/Apple"}) {
        Play().Tap("Buttons/Account");
        Play().Tap(provider);
        EXPECT_FALSE(Play().Find("Title/Buttons"));
        Play().Tap("SignInSheet/Cancel");
    }
    Services().Identity().SetFault(platform::Fault::Fail);
    Play().Tap("Buttons/Play");
    Play().Wait(1);
    EXPECT_THAT(Requested(), IsEmpty());

    Services().Identity().SetFault(platform::Fault::None);
    EnterGame(Play());
    EXPECT_EQ(Player().Client->GetLoginType(), LoginType::Guest);
}

TEST_F(SignInTest, TheNativeAppleRoadFallsBackOnTheFullLogin) {
    ASSERT_TRUE(Tells("title_button_guest_play", 5));
    Services().Apple().SetSupported(true);
    Engine::Current().FindComponent<Scene_Init>()->AppleLoginProcess();
    Play().Tap("SignInSheet/Accept");
    ASSERT_TRUE(Play().WaitUntil([] { return Server().IsInitDone(); }));
    EXPECT_TRUE(Services().Identity().CurrentUser()->IsLinked(platform::kAppleProviderId));

    EXPECT_THAT(GenerateRandomString(32), MatchesRegex("[0-9A-VX-Za-z._-]{32}"));
    EXPECT_EQ(GenerateSHA256NonceFromRawNonce("abc"),
              "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
}

TEST_F(SignInTest, WithoutATokenTheBackendIsNotAsked) {
    ASSERT_TRUE(Tells("title_button_guest_play", 5));
    Engine::Current().FindComponent<Scene_Init>()->Login(LoginType::Guest);
    Services().Identity().SetFault(platform::Fault::Fail);
    EXPECT_TRUE(Tells(kConnectionError));
    EXPECT_THAT(Requested(), IsEmpty());
}

TEST_F(SignInTest, ABackendThatIsDownCutOffOrTalkingNonsenseEndsInThePopupAndCostsNoSave) {
    const std::string whole = ScriptedServer::Answer(200, R"({"datas":[]})");
    const std::vector<std::pair<std::string, std::string>> troubles = {
        {"auth/signin", "no HTTP at all"},
        {"auth/signin", ScriptedServer::Answer(200, "")},
        {"auth/signin", ScriptedServer::Answer(502, "<html>Bad Gateway</html>")},
        {"auth/signin", ScriptedServer::Answer(401, R"({"code":10001})")},
        {"user/get_account", ScriptedServer::Answer(418, R"({"code":1})")},
        {"user/get_account", ScriptedServer::Answer(200, R"({"account":[]})")},
        {"user/sync_save_data", whole.substr(0, whole.size() - 2)},
        {"user/sync_save_data", ScriptedServer::Answer(200, "null")},
    };
    FakeBackend backend;
    options_.backendUrl = backend.Url();
    EnterGameAsRegular(Play(), [] { Player().UserData->AddJewel(77); });
    const int64_t jewels = Jewels();
    // Ending the signed-in game raises every version once; no failed sign-in after it may raise one.
    Play().Quit();
    const auto versions = Play().Store("UserData_DataVersion");

    for (const auto& [endpoint, bytes] : troubles) {
        SCOPED_TRACE(bytes);
        backend.Answer(endpoint, bytes);
        Play().Restart();
        ASSERT_TRUE(Tells(kConnectionError, 10)) << Play().DescribeUi();
        EXPECT_FALSE(Play().Find("Loading_popup"));
        TapKey("popup_server_request_time_out_confirm");
        EXPECT_TRUE(Quits());
        EXPECT_EQ(Jewels(), jewels);
        EXPECT_EQ(Play().Store("UserData_DataVersion"), versions);
        backend.Agree(endpoint);
    }
    Log::TakeErrors();
}

TEST_F(SignInTest, AMalformedRequestTimeIsTheMinimumDateAndTheRestOfTheAccountCounts) {
    FakeBackend backend;
    options_.backendUrl = backend.Url();
    const DateTime minimum = DateTime::MinValue();
    const std::vector<std::pair<const char*, DateTime>> cases = {
        {R"("2024-05-01 13:04:05")", DateTime::Parse("2024-05-01 13:04:05").value()},
        {R"("2024-05-01T13:04:05")", minimum},
        {"1714568645", minimum},
        {"20240501.5", minimum},
        {"{}", minimum},
        {"[]", minimum},
        {"true", minimum},
        {"null", minimum},
    };
    for (const auto& [time, expected] : cases) {
        SCOPED_TRACE(time);
        backend.Answer("user/get_account",
                       ScriptedServer::Answer(200, fmt::format(R"({{"account":{{"name":"Miso","picture":3,)"
                                                               R"("last_request_time":{}}}}})",
                                                               time)));
        EnterGame(Play());
        const auto& account = *Player().Account->m_pUserData_AccountInfo;
        EXPECT_EQ(account.UserName, "Miso");
        EXPECT_EQ(account.Pitcture, 3);
        EXPECT_EQ(account.LastRequestTime, expected);
        Play().Restart();
    }
}

TEST_F(SignInTest, AnotherAccountsSaveIsSetAsideAndNeverReachesThisOne) {
    EnterGameAsRegular(Play(), [] { Player().UserData->AddJewel(77); });
    const std::string guest = Player().FirebaseUID;
    const int64_t jewels = Jewels();
    Player().SaveAllData(true);
    Play().Wait(1);
    const std::string guestSave = Play().Store("UserData").value();
    EXPECT_EQ(Play().Store("SaveOwner"), guest);

    // Only the device's settings are lost, so the title asks again, and another account is chosen.
    KillAndStore("UserData_Client", "{oops");
    SignInWithGoogle();
    ASSERT_TRUE(Tells("popup_save_other_owner_title", 10)) << Play().DescribeUi();
    EXPECT_TRUE(Play().Shows(Localization::Get("popup_save_other_owner_guest_desc", false)));
    EXPECT_THAT(Requested(), Not(Contains("user/sync_save_data")));
    TapKey("button_confirm");
    EnterGame(Play());
    const std::string google = Player().FirebaseUID;
    EXPECT_NE(google, guest);
    EXPECT_EQ(Jewels(), GameDefine::start_jewel);
    EXPECT_EQ(Play().Store("SaveOwner"), google);
    EXPECT_EQ(Play().Store("UserData_OtherOwner"), guestSave);
    EXPECT_EQ(Play().Store("SaveOwner_OtherOwner"), guest);

    // The way back: the guest's account has kept the guest's cafe. The guest cannot sign out, so is not told to.
    KillAndStore("UserData_Client", "{oops");
    Play().Tap("Title/Buttons/Play");
    ASSERT_TRUE(Tells("popup_save_other_owner_title", 10));
    EXPECT_TRUE(Play().Shows(Localization::Get("popup_save_other_owner_elsewhere_desc", false)));
    EXPECT_FALSE(Play().Shows(Localization::Get("popup_save_other_owner_desc", false)));
    TapKey("button_confirm");
    EnterGame(Play());
    EXPECT_EQ(Player().FirebaseUID, guest);
    EXPECT_EQ(Jewels(), jewels);
    EXPECT_THAT(Log::TakeErrors(), AllOf(SizeIs(2), Each(HasSubstr("UserData_Client"))));

    // A mark that names anybody else sets the save aside as well.
    KillAndStore("SaveOwner", "someone else");
    ASSERT_TRUE(Tells("popup_save_other_owner_title", 10));
    TapKey("button_confirm");
    EnterGame(Play());
    EXPECT_EQ(Jewels(), jewels);
    EXPECT_EQ(Play().Store("SaveOwner"), guest);
}

// The sign-ins lived in the damaged records, so nobody can sign in as the save's owner again: the first user who does
// keeps the cafe, and so does the account that this user makes. Another owner's save is set aside all the same.
TEST_F(SignInTest, DamagedRecordsOfTheSignInsCostNoCafe) {
    EnterGameAsRegular(Play(), [] { Player().UserData->AddJewel(77); });
    const int64_t jewels = Jewels();
    Play().Wait(1);
    const std::filesystem::path records = options_.dataFolder / "services.sqlite";
    const auto replace = [&](const std::string& bytes) {
        for (const char* suffix : {"-wal", "-shm"}) std::filesystem::remove(std::filesystem::path(records) += suffix);
        std::ofstream(records, std::ios::binary | std::ios::trunc) << bytes;
    };
    const std::vector<std::pair<const char*, std::function<void()>>> damages = {
        {"random bytes",
         [&] {
             std::mt19937 random(28);
             std::string bytes(20'000, '\0');
             for (char& byte : bytes) byte = static_cast<char>(random());
             replace(bytes);
         }},
        {"one page of garbage",
         [&] {
             // Closing it moves the write-ahead log into the file.
             sqlite::Database(records, "");
             std::fstream(records, std::ios::binary | std::ios::in | std::ios::out).seekp(4096)
                 << std::string(4096, '\xee');
         }},
        {"another program's table",
         [&] {
             replace("");
             sqlite::Database theirs(records, "CREATE TABLE store (name TEXT, data BLOB);");
         }},
    };
    for (const auto& [damage, spoil] : damages) {
        SCOPED_TRACE(damage);
        const std::string owner = Player().FirebaseUID;
        Play().KillAndRestart({}, spoil);
        ASSERT_TRUE(Tells("popup_sign_in_reset_title", 10)) << Play().DescribeUi();
        TapKey("button_confirm");
        EXPECT_THAT(Log::TakeErrors(), ElementsAre(HasSubstr("services.sqlite was damaged")));
        // The save has lost its mark for good, even when nobody signs in before the next start.
        Play().KillAndRestart();
        EnterGame(Play());
        EXPECT_FALSE(Play().Shows(Localization::Get("popup_save_other_owner_title")));
        EXPECT_NE(Player().FirebaseUID, owner);
        EXPECT_EQ(Jewels(), jewels);
        EXPECT_EQ(Play().Store("SaveOwner"), Player().FirebaseUID);
        EXPECT_FALSE(Play().Store("UserData_OtherOwner"));
        Play().Wait(1);
    }

    // The new user's account holds the cafe: a device that then loses its save gets it back from there.
    Play().KillAndRestart({}, [&] { std::ofstream(options_.dataFolder / "store.sqlite") << std::string(9000, '?'); });
    ASSERT_TRUE(Tells("popup_save_damaged_title", 10));
    TapKey("button_confirm");
    EnterGame(Play());
    EXPECT_EQ(Jewels(), jewels);
    EXPECT_THAT(Log::TakeErrors(), ElementsAre(HasSubstr("store.sqlite was damaged")));

    // Once the records are sound again, a save of another owner is set aside as ever.
    KillAndStore("SaveOwner", "someone else");
    ASSERT_TRUE(Tells("popup_save_other_owner_title", 10));
    EXPECT_FALSE(Play().Shows(Localization::Get("popup_sign_in_reset_title")));
    TapKey("button_confirm");
    EnterGame(Play());
    EXPECT_EQ(Jewels(), jewels);
    EXPECT_EQ(Play().Store("SaveOwner_OtherOwner"), "someone else");
}

// The fresh records are on the disk from the start, so a kill during the logo must not leave the save marked.
TEST_F(SignInTest, AKillDuringTheLogoAfterTheRecordsWereSetAsideCostsNoCafe) {
    EnterGameAsRegular(Play(), [] { Player().UserData->AddJewel(77); });
    const int64_t jewels = Jewels();
    Play().Wait(1);
    Play().KillAndRestart({},
                          [&] { std::ofstream(options_.dataFolder / "services.sqlite") << std::string(9000, '?'); });
    EXPECT_THAT(Log::TakeErrors(), ElementsAre(HasSubstr("services.sqlite was damaged")));
    Play().Wait(0.5);
    Play().KillAndRestart();
    EnterGame(Play());
    EXPECT_EQ(Jewels(), jewels);
    EXPECT_EQ(Play().Store("SaveOwner"), Player().FirebaseUID);
    EXPECT_FALSE(Play().Store("UserData_OtherOwner"));
}

// Whatever way the records of the sign-ins went, nobody can sign in as the save's owner again, so the next user to sign
// in gets the cafe, and the next start after that needs no word: each start tells it from both files, so none of
// them needs to have landed before a kill or a full disk.
TEST_F(SignInTest, TheCafeOutlivesRecordsOfTheSignInsThatAreGoneEmptyOrDamaged) {
    const Cafe made = MakeCafe();
    const auto fill = [&](const std::string& bytes) {
        RemoveRecords();
        std::ofstream(Records(), std::ios::binary) << bytes;
    };
    /// Records made afresh, whose first commit landed before the start was killed.
    const auto remake = [&](const std::string& key) {
        RemoveRecords();
        platform::DeviceStore fresh(Records());
        fresh.SetString(key, "0123456789abcdef");
        fresh.Commit();
        ASSERT_TRUE(fresh.WaitForDisk());
    };
    const auto setAside = [&] {
        for (const char* suffix : {"", "-wal", "-shm"}) {
            const std::filesystem::path part = std::filesystem::path(Records()) += suffix;
            if (std::filesystem::exists(part))
                std::filesystem::rename(part, std::filesystem::path(Records()) += std::string(".damaged-9") + suffix);
        }
    };
    const struct {
        const char* name;
        std::function<void()> spoil;
        bool isDamage;
    } cases[] = {
        {"deleted", [&] { RemoveRecords(); }, false},
        {"empty, as an interrupted copy leaves it", [&] { fill(""); }, false},
        {"one byte", [&] { fill("S"); }, true},
        {"a header and no more", [&] { fill(std::string("SQLite format 3\0", 16)); }, true},
        {"set aside, and an empty file left by a start on a full disk", [&] { setAside(), fill(""); }, false},
        {"set aside, and new records of a start killed at once", [&] { setAside(), remake("signing_key"); }, false},
        {"damaged", [&] { fill(std::string(9000, '?')); }, true},
    };
    for (const auto& [name, spoil, isDamage] : cases) {
        SCOPED_TRACE(name);
        const std::string owner = Player().FirebaseUID;
        Play().KillAndRestart({}, spoil);
        ASSERT_TRUE(Tells("popup_sign_in_reset_title", 10)) << Play().DescribeUi();
        EXPECT_TRUE(Play().Shows(Localization::Get("popup_sign_in_reset_desc", false)));
        TapKey("button_confirm");
        EnterGame(Play());
        EXPECT_FALSE(Play().Shows(Localization::Get("popup_save_other_owner_title")));
        EXPECT_NE(Player().FirebaseUID, owner);
        EXPECT_EQ(TheCafe(), made);
        EXPECT_EQ(Play().Store("SaveOwner"), Player().FirebaseUID);
        EXPECT_FALSE(Play().Store("UserData_OtherOwner"));
        if (isDamage) {
            EXPECT_THAT(Log::TakeErrors(), ElementsAre(HasSubstr("services.sqlite was damaged")));
        } else {
            EXPECT_THAT(Log::TakeErrors(), IsEmpty());
        }
        Play().Wait(1);

        Play().KillAndRestart();
        EnterGame(Play());
        EXPECT_FALSE(Play().Shows(Localization::Get("popup_sign_in_reset_title")));
        EXPECT_EQ(TheCafe(), made);
    }
}

// The start that drops a lost owner's mark lets nobody sign in before the drop is on the disk, or a kill could leave
// records that know the new user beside the old mark, which would then set the cafe aside as another account's.
TEST_F(SignInTest, NobodySignsInBeforeTheLostOwnersMarkIsOffTheDisk) {
    constexpr const char* kPlayButton = "Title/Buttons/Play";
    bool fullAtStart = false;
    options_.aroundFrame = [&](const std::function<void()>& frame) {
        if (std::exchange(fullAtStart, false)) Services().Store().SetDiskFull(true);
        frame();
    };
    const Cafe made = MakeCafe();
    const auto startOnAFullDisk = [&] {
        fullAtStart = true;
        Play().KillAndRestart({}, [&] { RemoveRecords(); });
        ASSERT_TRUE(Tells("popup_sign_in_reset_title", 10)) << Play().DescribeUi();
        // What holds the sign-in is told too.
        ASSERT_TRUE(Tells("popup_save_failed_title", 5)) << Play().DescribeUi();
        for (int popup = 0; popup < 2; ++popup) TapKey("button_confirm"), Play().Wait(1);
    };

    // The disk stays full until a kill: the mark is still on it, and so nobody may be in the records.
    startOnAFullDisk();
    const bool offered = Play().WaitUntil([&] { return bool(Play().Find(kPlayButton)); }, 5);
    EXPECT_FALSE(offered) << Play().DescribeUi();
    EXPECT_THAT(Log::TakeErrors(), Each(HasSubstr("disk is full")));
    if (offered) Play().Tap(kPlayButton), Play().Wait(3);  // as a player would
    Play().KillAndRestart();
    ASSERT_TRUE(Tells("popup_sign_in_reset_title", 10)) << Play().DescribeUi();
    EXPECT_FALSE(Play().Shows(Localization::Get("popup_save_other_owner_title")));
    TapKey("button_confirm");
    EnterGame(Play());
    EXPECT_EQ(TheCafe(), made);
    EXPECT_EQ(Play().Store("SaveOwner"), Player().FirebaseUID);
    EXPECT_FALSE(Play().Store("UserData_OtherOwner"));

    // Room comes back during the start: the sign-in goes on once the mark is off the disk.
    startOnAFullDisk();
    Play().Wait(3);
    EXPECT_FALSE(Play().Find(kPlayButton));
    Services().Store().SetDiskFull(false);
    ASSERT_TRUE(Play().WaitUntil([&] { return bool(Play().Find(kPlayButton)); }, 10)) << Play().DescribeUi();
    EXPECT_THAT(Log::TakeErrors(), Each(HasSubstr("disk is full")));
    EXPECT_FALSE(Play().Store("SaveOwner"));
    EnterGame(Play());
    EXPECT_EQ(TheCafe(), made);
    Play().Wait(1);
    Play().KillAndRestart();
    EnterGame(Play());
    EXPECT_FALSE(Play().Shows(Localization::Get("popup_sign_in_reset_title")));
    EXPECT_FALSE(Play().Shows(Localization::Get("popup_save_other_owner_title")));
    EXPECT_EQ(TheCafe(), made);
    EXPECT_EQ(Play().Store("SaveOwner"), Player().FirebaseUID);
}

// Deleting the account wipes the device before the records forget its user: a cafe beside records that know nobody
// would go to whoever signs in next, and a deleted account's cafe is nobody else's.
TEST_F(SignInTest, ADeletedAccountsCafeGoesToNobodyElse) {
    const Cafe made = MakeCafe();
    const std::string deleted = Player().FirebaseUID;

    // The wipe cannot land, and the game is killed: the user is still known, and the cafe theirs.
    Services().Store().SetDiskFull(true);
    ForgetAccountAndQuit();
    EXPECT_THAT(Log::TakeErrors(), ElementsAre(HasSubstr("disk is full")));
    Play().KillAndRestart();
    EXPECT_FALSE(Tells("popup_sign_in_reset_title", 5));
    EnterGame(Play());
    EXPECT_EQ(Player().FirebaseUID, deleted);
    EXPECT_EQ(TheCafe(), made);
    EXPECT_EQ(Play().Store("SaveOwner"), deleted);

    // With room, the next start is a first one.
    Play().Wait(1);
    ForgetAccountAndQuit();
    Play().KillAndRestart();
    EXPECT_FALSE(Tells("popup_sign_in_reset_title", 5));
    EnterGame(Play());
    EXPECT_NE(Player().FirebaseUID, deleted);
    EXPECT_EQ(Jewels(), GameDefine::start_jewel);
    EXPECT_EQ(Play().Store("SaveOwner"), Player().FirebaseUID);
}

// Records that know other users, but not the save's owner, are intact records of other users: the cafe is kept aside
// and reaches none of them.
TEST_F(SignInTest, RecordsOfOtherUsersKeepTheCafeAsideAsAnotherAccounts) {
    MakeCafe();
    const std::string owner = Player().FirebaseUID;
    const std::string save = Play().Store("UserData").value();
    Play().KillAndRestart({}, [&] {
        RemoveRecords();
        platform::DeviceStore theirs(Records());
        theirs.SetString("identity/guest", "a guest of another computer");
        theirs.SetString("identity/current", "a guest of another computer");
        theirs.Commit();
        ASSERT_TRUE(theirs.WaitForDisk());
    });
    ASSERT_TRUE(Tells("popup_save_other_owner_title", 10)) << Play().DescribeUi();
    EXPECT_TRUE(Play().Shows(Localization::Get("popup_save_other_owner_unknown_desc", false)));
    EXPECT_FALSE(Play().Shows(Localization::Get("popup_sign_in_reset_title")));
    TapKey("button_confirm");
    EnterGame(Play());
    EXPECT_EQ(Player().FirebaseUID, "a guest of another computer");
    EXPECT_EQ(Jewels(), GameDefine::start_jewel);
    EXPECT_EQ(Play().Store("UserData_OtherOwner"), save);
    EXPECT_EQ(Play().Store("SaveOwner_OtherOwner"), owner);
}

// With the save and the records both gone, the cafe is out of reach on the server, so the player is not told to sign
// in for it; where the records are sound, that is the way back.
TEST_F(SignInTest, ADamagedSaveBesideLostRecordsGivesAdviceThatCanBeFollowed) {
    MakeCafe();
    const auto spoilStore = [&] { std::ofstream(options_.dataFolder / "store.sqlite") << std::string(9000, '?'); };
    const struct {
        const char* name;
        std::function<void()> spoilRecords;
        const char* errors;
    } cases[] = {
        {"both damaged", [&] { std::ofstream(Records()) << std::string(9000, '?'); }, "sqlite was damaged"},
        {"the records deleted", [&] { RemoveRecords(); }, "store.sqlite was damaged"},
    };
    for (const auto& [name, spoilRecords, errors] : cases) {
        SCOPED_TRACE(name);
        Play().KillAndRestart({}, [&] { spoilStore(), spoilRecords(); });
        ASSERT_TRUE(Tells("popup_save_damaged_title", 10)) << Play().DescribeUi();
        EXPECT_TRUE(Play().Shows(Localization::Get("popup_save_damaged_lost_desc", false)));
        EXPECT_FALSE(Play().Shows(Localization::Get("popup_save_damaged_desc", false)));
        EXPECT_FALSE(Play().Shows(Localization::Get("popup_sign_in_reset_title")));
        TapKey("button_confirm");
        EnterGame(Play());
        EXPECT_EQ(Jewels(), GameDefine::start_jewel);
        EXPECT_THAT(Log::TakeErrors(), Each(HasSubstr(errors)));
        Play().Wait(1);
    }
    Play().KillAndRestart({}, spoilStore);
    ASSERT_TRUE(Tells("popup_save_damaged_title", 10));
    EXPECT_TRUE(Play().Shows(Localization::Get("popup_save_damaged_desc", false)));
    Log::TakeErrors();
}

// A save written before saves were marked is the remembered user's: that user keeps it, and nobody else gets it.
TEST_F(SignInTest, AnUnmarkedSaveIsTheRememberedUsersAlone) {
    EnterGameAsRegular(Play(), [] { Player().UserData->AddJewel(77); });
    const std::string guest = Player().FirebaseUID;
    const int64_t jewels = Jewels();
    Play().Wait(1);
    KillAndStore("SaveOwner", std::nullopt);
    EnterGame(Play());
    EXPECT_EQ(Jewels(), jewels);
    EXPECT_EQ(Play().Store("SaveOwner"), guest);
    EXPECT_FALSE(Play().Store("UserData_OtherOwner"));
    Player().SaveAllData(true);
    Play().Wait(1);
    const std::string guestSave = Play().Store("UserData").value();

    // The device's settings are lost as well, so the title asks again, and another account is chosen.
    KillAndStore({{"SaveOwner", std::nullopt}, {"UserData_Client", "{oops"}});
    SignInWithGoogle();
    ASSERT_TRUE(Tells("popup_save_other_owner_title", 10)) << Play().DescribeUi();
    EXPECT_THAT(Requested(), Not(Contains("user/sync_save_data")));
    TapKey("button_confirm");
    EnterGame(Play());
    EXPECT_NE(Player().FirebaseUID, guest);
    EXPECT_EQ(Jewels(), GameDefine::start_jewel);
    EXPECT_EQ(Play().Store("SaveOwner"), Player().FirebaseUID);
    EXPECT_EQ(Play().Store("UserData_OtherOwner"), guestSave);
    EXPECT_THAT(Log::TakeErrors(), ElementsAre(HasSubstr("UserData_Client")));
}

TEST_F(SignInTest, AnUnreadableAccountCopyIsToldAndTheDevicesSaveReplacesIt) {
    EnterGameAsRegular(Play(), [] { Player().UserData->AddJewel(77); });
    const int64_t jewels = Jewels();
    const int board = Player().DataVersion->GetDateVersion(ServerSaveType::Board);
    Player().SaveAllData(true);
    Play().Wait(1);
    const auto spoilAccountCopy = [&] {
        sqlite::Database backend(options_.dataFolder / "backend.sqlite", "");
        backend.Run("UPDATE saves SET value = 'junk', version = ? WHERE key = 'Board'", board + 50);
    };
    for (int start = 0; start < 2; ++start) {
        Play().KillAndRestart({}, spoilAccountCopy);
        ASSERT_TRUE(Tells("popup_account_copy_unreadable_title", 10)) << Play().DescribeUi();
        EXPECT_FALSE(Play().Find("Loading_popup"));
    }
    TapKey("popup_account_copy_unreadable_confirm");
    EnterGame(Play());
    EXPECT_EQ(Jewels(), jewels);
    EXPECT_EQ(Play().Store("UserData_Board_ReplacedAccountCopy"), "junk");
    EXPECT_GT(Player().DataVersion->GetDateVersion(ServerSaveType::Board), board + 50);
    Play().Wait(1);
    EXPECT_THAT(Log::TakeErrors(), Each(HasSubstr("cannot be read")));

    Play().Restart();
    EnterGame(Play());
    EXPECT_EQ(Jewels(), jewels);
}

// Such a version says nothing of how new the account's board is, so it is told like an unreadable copy, and at one
// start only: the device's board replaces it.
TEST_F(SignInTest, AnAccountCopyWhoseVersionIsNoNumberInRangeIsToldOnceAndReplaced) {
    EnterGameAsRegular(Play(), [] { Player().UserData->AddJewel(77); });
    const int64_t jewels = Jewels();
    Player().SaveAllData(true);
    Play().Wait(1);
    const auto queryBackend = [&](const std::string& sql) {
        sqlite::Database backend(options_.dataFolder / "backend.sqlite", "");
        return backend.Query(sql).Next();
    };
    for (const std::string damaged : {"'abc'", "9223372036854775807", "-5"}) {
        Play().KillAndRestart({},
                              [&] { queryBackend("UPDATE saves SET version = " + damaged + " WHERE key = 'Board'"); });
        ASSERT_TRUE(Tells("popup_account_copy_unreadable_title", 10)) << damaged << Play().DescribeUi();
        TapKey("popup_account_copy_unreadable_confirm");
        EnterGame(Play());
        EXPECT_EQ(Jewels(), jewels) << damaged;
        Play().Wait(1);
        EXPECT_TRUE(
            queryBackend("SELECT 1 FROM saves WHERE key = 'Board' AND typeof(version) = 'integer' AND version > 0"))
            << damaged;
        EXPECT_THAT(Log::TakeErrors(), Each(HasSubstr("cannot be read"))) << damaged;
    }
    Play().Restart();
    EnterGame(Play());
    EXPECT_EQ(Jewels(), jewels);
}

// Another device of the account has moved the cafe on, and only its board was spoilt on the way.
TEST_F(SignInTest, PlayingOnReplacesOnlyTheUnreadablePartsAndRestoresTheAccountsReadableNewerOnes) {
    EnterGameAsRegular(Play());
    Player().SaveAllData(true);
    Play().Wait(1);
    const std::string olderUser = Play().Store("UserData").value();
    Player().UserData->AddJewel(77);
    const int64_t jewels = Jewels();
    Player().SaveAllData(true);
    Play().Wait(1);
    const int user = Player().DataVersion->GetDateVersion(ServerSaveType::User);
    const int board = Player().DataVersion->GetDateVersion(ServerSaveType::Board);
    const auto accountCopy = [&](const char* key) {
        sqlite::Database backend(options_.dataFolder / "backend.sqlite", "");
        auto row = backend.Query("SELECT version, value FROM saves WHERE key = ?", std::string(key));
        EXPECT_TRUE(row.Next()) << key;
        return std::pair(row.Int(0), row.Text(1));
    };
    Play().KillAndRestart({}, [&] {
        platform::DeviceStore store(options_.dataFolder / "store.sqlite");
        store.SetString("UserData", olderUser);
        store.Commit();
        ASSERT_TRUE(store.WaitForDisk());
        sqlite::Database backend(options_.dataFolder / "backend.sqlite", "");
        backend.Run("UPDATE saves SET version = ? WHERE key = 'User'", user + 50);
        backend.Run("UPDATE saves SET value = 'junk', version = ? WHERE key = 'Board'", board + 50);
    });
    ASSERT_TRUE(Tells("popup_account_copy_unreadable_title", 10)) << Play().DescribeUi();
    TapKey("popup_account_copy_unreadable_confirm");
    EnterGame(Play());
    EXPECT_EQ(Jewels(), jewels);
    EXPECT_GE(Player().DataVersion->GetDateVersion(ServerSaveType::User), user + 50);
    EXPECT_FALSE(Play().Store("UserData_ReplacedAccountCopy"));
    EXPECT_EQ(Play().Store("UserData_Board_ReplacedAccountCopy"), "junk");
    Play().Wait(1);
    // The next save may send the restored record up again; what it holds is checked below, on a bare device.
    EXPECT_GE(accountCopy("User").first, user + 50);
    const auto [boardVersion, boardCopy] = accountCopy("Board");
    EXPECT_GT(boardVersion, board + 50);
    EXPECT_NE(boardCopy, "junk");
    EXPECT_THAT(Log::TakeErrors(), ElementsAre(HasSubstr("cannot be read")));

    // A device that lost its save gets both parts back from the account, and plays on without a question.
    Play().KillAndRestart({}, [&] { std::ofstream(options_.dataFolder / "store.sqlite") << std::string(9000, '?'); });
    ASSERT_TRUE(Tells("popup_save_damaged_title", 10));
    TapKey("button_confirm");
    EnterGame(Play());
    EXPECT_EQ(Jewels(), jewels);
    EXPECT_GE(Player().DataVersion->GetDateVersion(ServerSaveType::Board), boardVersion);
    EXPECT_THAT(Log::TakeErrors(), ElementsAre(HasSubstr("damaged")));
}

TEST_F(SignInTest, ASlowBackendIsWaitedForUntilTheTimeOuts) {
    WaitForSave(Play());
    Services().Http().SetFault(platform::Fault::Hang);
    Play().Tap("Buttons/Play");
    EXPECT_FALSE(Tells(kConnectionError, 20));
    EXPECT_TRUE(Play().Find("Loading_popup"));
    EXPECT_TRUE(Tells(kConnectionError, 60));
    EXPECT_THAT(Reported("SERVER_API_TIMEOUT", "ERROR_DETAIL"), ElementsAre("ConnectionError"));
}

// As many local peers as the backend has workers, each back the moment it is cut, cut no step of a sign-in.
TEST_F(SignInTest, PeersThatReconnectTheMomentTheyAreCutStopNoSignIn) {
    constexpr int kBackendWorkers = 3;
    constexpr int kSignIns = 5;
    for (int signIn = 0; signIn < kSignIns; ++signIn) {
        Play();
        if (signIn > 0) Play().Restart();
        const ReconnectingPeers peers(PortOf(Services().BackendUrl()), kBackendWorkers, std::chrono::seconds(60));
        EnterGame(Play());
        EXPECT_THAT(Reported("SERVER_API_TIMEOUT", "URI"), IsEmpty()) << signIn;
        EXPECT_FALSE(Play().Shows(Localization::Get(kConnectionError))) << signIn;
        EXPECT_GT(peers.Cuts(), 0) << signIn;
    }
}

TEST_F(SignInTest, ARetryAfterAServerErrorCarriesTheSignInOn) {
    FakeBackend backend;
    options_.backendUrl = backend.Url();
    backend.Refuse("user/get_account", 500, 10000);
    Play().Tap("Buttons/Play");
    ASSERT_TRUE(Tells("server_error_internal"));
    EXPECT_FALSE(Play().Shows(Localization::Get(kConnectionError)));
    backend.Agree("user/get_account");
    TapKey("server_error_button_retry");
    EnterGame(Play());
    EXPECT_THAT(Log::TakeErrors(), ElementsAre(HasSubstr("not success, httpCode: 500, code: 10000")));
}

// The local backend's disk is the player's own. A full one holds the sign-in until there is room; one that refuses a
// write ends it, and its dead end tells that cause alone: no popup blames the connection or says that the game keeps
// trying, also where the full disk had been told a moment before.
TEST_F(SignInTest, TheBackendsDiskIsToldForWhatItIsAboveWhatItCosts) {
    struct Case {
        const char* step;
        std::pair<int, int> refusal;
        const char* told;
        bool endsTheSignIn;
        /// The backend's disk is full at first, and that popup is still open when the disk refuses a write.
        bool isFullFirst = false;
    };
    const std::vector<Case> cases = {
        {"auth/signin", {503, 10006}, "popup_sign_in_write_refused_desc", true},
        {"user/sync_save_data", {503, 10006}, "popup_sign_in_write_refused_desc", true},
        {"user/sync_save_data", {503, 10006}, "popup_sign_in_write_refused_desc", true, true},
        {"user/sync_save_data", {507, 10005}, "popup_save_failed_desc", false},
    };
    const std::vector<std::string> texts = {"popup_sign_in_write_refused_desc", "popup_save_failed_desc",
                                            "popup_save_refused_desc", "popup_server_request_time_out_desc"};
    FakeBackend backend;
    options_.backendUrl = backend.Url();
    EnterGameAsRegular(Play(), [] { Player().UserData->AddJewel(77); });
    const int64_t jewels = Jewels();
    for (const auto& [step, refusal, told, endsTheSignIn, isFullFirst] : cases) {
        SCOPED_TRACE(fmt::format("{} {}{}", step, refusal.second, isFullFirst ? " after a full disk" : ""));
        backend.Refuse(step, refusal.first, refusal.second);
        if (isFullFirst) backend.Refuse("auth/signin", 507, 10005);
        Play().Restart();
        if (isFullFirst) {
            ASSERT_TRUE(Tells("popup_save_failed_desc", 10)) << Play().DescribeUi();
            backend.Agree("auth/signin");
        }
        ASSERT_TRUE(Tells(told, 10)) << Play().DescribeUi();
        Play().Wait(1);
        EXPECT_TRUE(IsOnTop(told)) << Play().DescribeUi();
        for (const std::string& other : texts) {
            if (other != told) EXPECT_FALSE(Play().Shows(Localization::Get(other, false))) << other;
        }
        backend.Agree(step);
        if (endsTheSignIn) {
            TapKey("popup_server_request_time_out_confirm");
            EXPECT_TRUE(Quits());
        } else {
            TapKey("button_confirm");
            EnterGame(Play());
        }
        EXPECT_EQ(Jewels(), jewels);
        EXPECT_THAT(Log::TakeErrors(), Contains(HasSubstr(fmt::format("httpCode: {}", refusal.first))));
    }
}

TEST_F(SignInTest, ADamagedSaveIsReportedAndComesBackFromTheAccount) {
    int64_t jewels = 0;
    {
        Driver first(options_);
        EnterGameAsRegular(first);
        Player().UserData->AddJewel(77);
        jewels = Jewels();
        first.Wait(1);
    }
    std::ofstream(options_.dataFolder / "store.sqlite") << std::string(9000, '?');
    ASSERT_TRUE(Tells("popup_save_damaged_title", 5));
    TapKey("button_confirm");
    EnterGame(Play());
    EXPECT_EQ(Jewels(), jewels);
    EXPECT_THAT(Log::TakeErrors(), ElementsAre(HasSubstr("damaged")));
}

}  // namespace
}  // namespace game
