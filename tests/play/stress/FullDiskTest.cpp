#include <sys/resource.h>

#include <csignal>
#include <fstream>

#include "engine/text/Localization.h"
#include "sqlite/Database.h"
#include "tests/play/BoardPlayTest.h"

namespace game {
namespace {

namespace fs = std::filesystem;
using testing::AllOf;
using testing::Contains;
using testing::HasSubstr;
using testing::Not;

/// While it lives, the system refuses the game's writes. Where SMALL_DISK names a file system of the test's own (see
/// small-disk.sh), that is filled to the last byte; elsewhere the process may not write to any file, which is no lack
/// of room and is told as such.
class FullDisk {
public:
    static const char* SmallDisk() { return std::getenv("SMALL_DISK"); }
    /// What the player is told of it.
    static std::string Told() {
        return Localization::Get(SmallDisk() ? "popup_save_failed_desc" : "popup_save_refused_desc", false);
    }
    /// What the player is told of it while a sign-out waits.
    static std::string ToldAtSignOut() {
        return Localization::Get(
            SmallDisk() ? "popup_account_logout_no_room_desc" : "popup_account_logout_refused_desc", false);
    }

    /// On a file system of the test's own, `spare` bytes are left free, for a disk that fills part of the way in.
    explicit FullDisk(std::uintmax_t spare = 0) {
        getrlimit(RLIMIT_FSIZE, &limit_);
        if (SmallDisk()) {
            for (std::ofstream ballast(Ballast()); ballast << std::string(512, 'x') << std::flush;) {
            }
            fs::resize_file(Ballast(), fs::file_size(Ballast()) - std::min(spare, fs::file_size(Ballast())));
            return;
        }
        const rlimit nothing{0, limit_.rlim_max};
        setrlimit(RLIMIT_FSIZE, &nothing);
    }
    ~FullDisk() {
        if (SmallDisk()) fs::remove(Ballast());
        setrlimit(RLIMIT_FSIZE, &limit_);
        std::signal(SIGXFSZ, handler_);
    }

private:
    static fs::path Ballast() { return fs::path(SmallDisk()) / "ballast"; }

    rlimit limit_{};
    sighandler_t handler_ = std::signal(SIGXFSZ, SIG_IGN);
};

class FullDiskTest : public BoardPlayTest {
protected:
    static constexpr int kFruit = 101001, kMergedFruit = 101002;

    void SetUp() override {
        if (FullDisk::SmallDisk()) options_.dataFolder = fs::path(FullDisk::SmallDisk()) / folder_.Path().filename();
        StartWith(kSaved);
        // A restart leaves short journals, so that the next write needs new room.
        RestartOnBoard();
    }

    void MergeOnFullDisk(int from = 0, int to = 1) {
        disk_.emplace();
        DragItem(from, to);
        Settle();
        EXPECT_TRUE(Play().Shows(Localization::Get("popup_save_failed_title")));
        EXPECT_TRUE(Play().Shows(FullDisk::Told()));
        EXPECT_THAT(Log::TakeErrors(), Contains(HasSubstr("cannot save")));
    }

    /// Whatever else could not be written meanwhile is no surprise.
    void FreeDisk() {
        disk_.reset();
        Log::TakeErrors();
    }

    /// From the settings, as the player does.
    void SignOut() {
        DataStack_InGame::Current()->ChangeGameView(false);
        Settle();
        Play().Tap("Hud/Settings");
        Play().Tap("Setting_Popup/LogOut");
        Settle();
        Play().TapText(Localization::Get("popup_account_logout_confirm"));
    }

    /// Whether the popup that says why the sign-out waits shows within a second, and it alone.
    bool TellsThatTheSignOutWaits() {
        const bool isTold = Play().WaitUntil([&] { return Play().Shows(FullDisk::ToldAtSignOut()); }, 1);
        EXPECT_TRUE(isTold) << Play().DescribeUi();
        EXPECT_TRUE(Play().Shows(Localization::Get("popup_account_logout_waits_title")));
        EXPECT_FALSE(Play().Shows(FullDisk::Told())) << "in the place of the popup that told of the failure alone";
        return isTold;
    }

    /// The version of the board that the local backend holds.
    int BackedUpBoard() {
        sqlite::Database backend(options_.dataFolder / "backend.sqlite", "");
        auto row = backend.Query("SELECT version FROM saves WHERE key = 'Board'");
        return row.Next() ? row.Int(0) : -1;
    }

    const Layout kSaved{{0, kFruit}, {1, kFruit}, {2, kFruit}, {3, kFruit}};
    std::optional<FullDisk> disk_;
};

TEST_F(FullDiskTest, ThePlayerIsToldAndTheLastGoodSaveStays) {
    MergeOnFullDisk();
    Play().TapText("OK");
    Settle();
    DragItem(2, 3);
    Play().Wait(45);
    EXPECT_EQ(Items(), (Layout{{1, kMergedFruit}, {3, kMergedFruit}})) << "The game goes on";
    EXPECT_FALSE(Play().Find("Common_Popup")) << "and does not nag within the minute:\n" << Play().DescribeUi();

    Play().Quit();
    Play().KillAndRestart({}, [&] { FreeDisk(); });
    RestartOnBoard();
    EXPECT_EQ(Items(), kSaved);
}

TEST_F(FullDiskTest, SavingCatchesUpWhenThereIsRoomAgain) {
    MergeOnFullDisk();
    FreeDisk();
    Play().Wait(2);

    // Full again, so that the save cannot owe anything to the game's way out.
    disk_.emplace();
    Play().KillAndRestart({}, [&] { FreeDisk(); });
    RestartOnBoard();
    EXPECT_EQ(Items(), (Layout{{1, kMergedFruit}, {2, kFruit}, {3, kFruit}}));
}

TEST_F(FullDiskTest, ADiskThatFillsAgainIsToldAgain) {
    MergeOnFullDisk();
    Play().TapText("OK");
    FreeDisk();
    Play().Wait(2);
    MergeOnFullDisk(2, 3);
}

// The local backend keeps its copy on the same disk, so it cannot write either.
TEST_F(FullDiskTest, ABackupThatTheDiskRefusesIsToldAsTheDevicesOwnFailureAndGoesThroughLater) {
    MergeOnFullDisk();
    for (int backup = 0; backup < 3; ++backup) {
        Play().SetFocus(false);
        Play().SetFocus(true);
        Play().Wait(6);
        EXPECT_FALSE(Play().Shows(Localization::Get("popup_server_error_title"))) << Play().DescribeUi();
        EXPECT_EQ(Play().Shows(FullDisk::Told()), backup == 0) << "told once within the minute";
        if (backup == 0) Play().TapText("OK");
    }
    Play().Wait(60);
    EXPECT_TRUE(Play().Shows(FullDisk::Told())) << "and again after it:\n" << Play().DescribeUi();
    EXPECT_FALSE(Play().Shows(Localization::Get("popup_server_error_title")));
    EXPECT_FALSE(Play().HasQuit());
    Play().TapText("OK");

    FreeDisk();
    // A backup that the disk refused with room to spare was dropped; the next one sends the device's save.
    if (!FullDisk::SmallDisk()) {
        Play().SetFocus(false);
        Play().SetFocus(true);
    }
    Play().Wait(10);
    EXPECT_EQ(BackedUpBoard(), Player().DataVersion->GetDateVersion(ServerSaveType::Board));
    EXPECT_THAT(Log::TakeErrors(), testing::IsEmpty());
    DragItem(2, 3);
    EXPECT_EQ(Items(), (Layout{{1, kMergedFruit}, {3, kMergedFruit}}));
    EXPECT_FALSE(Play().Find("Common_Popup")) << Play().DescribeUi();
}

// The device is wiped only once the account holds the save, so the sign-out waits for the disk; the player, who closed
// the popup of the failure a moment ago, hears of it at once and not a minute later.
TEST_F(FullDiskTest, ASignOutThatWaitsForTheDiskSaysSoAtOnceAndEndsOnceThereIsRoom) {
    MergeOnFullDisk();
    Play().TapText("OK");
    SignOut();
    ASSERT_TRUE(TellsThatTheSignOutWaits());
    Play().TapText("OK");
    Play().Wait(20);
    EXPECT_FALSE(Play().HasQuit()) << "the sign-out waits as long as the disk stays full";
    EXPECT_FALSE(Play().Find("Common_Popup")) << Play().DescribeUi();
    Play().Wait(45);
    EXPECT_TRUE(Play().Shows(FullDisk::ToldAtSignOut())) << "and says so again a minute on:\n" << Play().DescribeUi();

    FreeDisk();
    EXPECT_TRUE(Play().WaitUntil([&] { return Play().HasQuit(); }, 10)) << Play().DescribeUi();
    EXPECT_EQ(Play().Store("UserData"), std::nullopt) << "signed out";
    // The guest comes back to the cafe that the account holds, merge and all.
    RestartOnBoard();
    EXPECT_EQ(Items(), (Layout{{1, kMergedFruit}, {2, kFruit}, {3, kFruit}}));
}

// The player who gives up waiting loses nothing that was saved, and is still signed in.
TEST_F(FullDiskTest, ClosingTheGameWhileTheSignOutWaitsKeepsTheSignInAndTheLastGoodSave) {
    const std::string user = Player().FirebaseUID;
    MergeOnFullDisk();
    Play().TapText("OK");
    SignOut();
    EXPECT_TRUE(TellsThatTheSignOutWaits());
    Play().Quit();
    Play().KillAndRestart({}, [&] { FreeDisk(); });
    EXPECT_TRUE(Play().Store("UserData")) << "not wiped";
    RestartOnBoard();
    EXPECT_EQ(Player().FirebaseUID, user);
    EXPECT_EQ(Items(), kSaved);
}

TEST_F(FullDiskTest, AStartOnAFullDiskSaysWhyItFailsAndHarmsNothing) {
    const testing::Matcher<std::string> why = FullDisk::SmallDisk()
                                                  ? testing::Matcher<std::string>(HasSubstr("disk may be full"))
                                                  : AllOf(HasSubstr("cannot write"), Not(HasSubstr("full")));
    EXPECT_THAT([&] { Play().KillAndRestart({}, [&] { disk_.emplace(); }); },
                testing::ThrowsMessage<std::runtime_error>(why));
    FreeDisk();
    RestartOnBoard();
    EXPECT_EQ(Items(), kSaved);
}

// The refused start may have set the damaged records aside and left an empty file in their place, which the next start
// takes for records made afresh: nobody can sign in as the save's owner either way, so the cafe goes to the next user.
TEST_F(FullDiskTest, AStartOnAFullDiskAfterTheRecordsWereDamagedCostsNoCafe) {
    Player().UserData->userDataItem->Gold = 4321;
    Player().SaveAllLocalData();
    Settle();
    const auto spoilRecords = [&] {
        std::ofstream(options_.dataFolder / "services.sqlite", std::ios::trunc) << std::string(9000, '?');
        for (const char* journal : {"services.sqlite-wal", "services.sqlite-shm"})
            fs::remove(options_.dataFolder / journal);
    };
    // Room for the save's opening, and not for the records made afresh.
    constexpr std::uintmax_t kSpare = 48 << 10;
    EXPECT_THROW(Play().KillAndRestart({}, [&] { spoilRecords(), disk_.emplace(kSpare); }), std::runtime_error);
    FreeDisk();
    // On a file system of its own, the refused start gets as far as setting the records aside.
    if (FullDisk::SmallDisk()) EXPECT_TRUE(fs::exists(options_.dataFolder / "services.sqlite.damaged-1"));
    Play().KillAndRestart();
    ASSERT_TRUE(
        Play().WaitUntil([&] { return Play().Shows(Localization::Get("popup_sign_in_reset_title", false)); }, 10))
        << Play().DescribeUi();
    Play().TapText(Localization::Get("button_confirm"));
    EnterGame(Play());
    EXPECT_FALSE(Play().Shows(Localization::Get("popup_save_other_owner_title")));
    EXPECT_EQ(Items(), kSaved);
    EXPECT_EQ(Player().UserData->userDataItem->Gold, 4321);
    Log::TakeErrors();
}

}  // namespace
}  // namespace game
