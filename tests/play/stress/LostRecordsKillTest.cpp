#include <fmt/ranges.h>

#include <fstream>

#include "engine/text/Localization.h"
#include "game/ui/DataStack_InGame.h"
#include "platform/Services.h"
#include "tests/play/BoardPlayTest.h"
#include "tests/play/stress/ChildLife.h"
#include "tests/play/stress/Killer.h"

namespace game {
namespace {

namespace fs = std::filesystem;

/// How a child's life ended, in its counts.
constexpr int64_t kReachedTheGame = 1;

/// The first start after the records of the sign-ins were damaged, killed at each of its writes in turn, from setting
/// the records aside to the new user's claim on the save.
class LostRecordsKillTest : public BoardPlayTest {
protected:
    static constexpr int kFruit = 101001, kMergedFruit = 101002;

    struct Cafe {
        int level = 0, gold = 0;
        Layout board;
        bool operator==(const Cafe&) const = default;
        friend std::ostream& operator<<(std::ostream& out, const Cafe& cafe) {
            return out << fmt::format("level {}, gold {}, board {}", cafe.level, cafe.gold, fmt::join(cafe.board, " "));
        }
    };
    static Cafe TheCafe() {
        return {Player().UserData->userDataItem->Level, Player().UserData->userDataItem->Gold, Items()};
    }

    /// Through the title into the game, past the popup of a reset sign-in; returns whether that came.
    bool PassTheTitle() {
        WaitForSave(Play());
        const std::string reset = Localization::Get("popup_sign_in_reset_title", false);
        const bool isAtRest = Play().WaitUntil(
            [&] { return Play().Shows(reset) || DataStack_InGame::Current() || Play().Find("Title/Buttons/Play"); });
        if (!isAtRest) throw std::runtime_error("The title did not settle. On the screen:\n" + Play().DescribeUi());
        const bool isTold = Play().Shows(reset);
        if (isTold) Play().TapText(Localization::Get("button_confirm"));
        EnterGame(Play());
        return isTold;
    }

    /// Lays the folder as it was before the first life.
    void Restore() const {
        for (const auto& entry : fs::directory_iterator(options_.dataFolder)) fs::remove_all(entry.path());
        fs::copy(kept_.Path(), options_.dataFolder, fs::copy_options::recursive);
    }

    /// In the child: the whole start, through the title's popup and the sign-in, until the save is claimed on the disk.
    void Live(ChildLife& life, int write) {
        Killer::WatchWrites();
        Killer::KillAtWrite(write);
        Play().KillAndRestart();
        PassTheTitle();
        Play().Wait(1);
        platform::Services::Current().WaitWhileBusy();
        life.WriteCounts({.kill = kReachedTheGame});
        Killer::KillNow();
    }

    TempFolder kept_;
};

// Whatever write a kill lands on, the next start either finds the old records or knows that they are gone, and the
// cafe reaches whoever signs in next.
TEST_F(LostRecordsKillTest, AKillAtAnyWriteOfTheStartCostsNoCafe) {
    StartWith({{0, kFruit}, {1, kMergedFruit}, {9, kFruit}}, [] {
        Player().UserData->userDataItem->Level = 9;
        Player().UserData->userDataItem->Gold = 4321;
    });
    Play().Wait(1);
    const Cafe made = TheCafe();
    const auto damageRecords = [&] {
        std::ofstream(options_.dataFolder / "services.sqlite", std::ios::trunc) << std::string(9000, '?');
        for (const char* journal : {"services.sqlite-wal", "services.sqlite-shm"})
            fs::remove(options_.dataFolder / journal);
        fs::copy(options_.dataFolder, kept_.Path(), fs::copy_options::recursive);
    };

    ChildLife life;
    int write = 1;
    int told = 0;
    for (bool reachedTheGame = false; !reachedTheGame && !HasFailure(); ++write) {
        SCOPED_TRACE("killed at write " + std::to_string(write));
        life.WriteCounts({});
        std::optional<std::string> failure;
        Play().KillAndRestart({}, [&] {
            if (write == 1) damageRecords();
            Restore();
            failure = life.Run([&] { Live(life, write); });
        });
        ASSERT_FALSE(failure) << *failure;
        reachedTheGame = life.ReadCounts().kill == kReachedTheGame;
        // Told again where the kill came before the removal of the mark had landed.
        told += PassTheTitle();
        EXPECT_FALSE(Play().Shows(Localization::Get("popup_save_other_owner_title")));
        EXPECT_EQ(TheCafe(), made);
        EXPECT_EQ(Play().Store("SaveOwner"), Player().FirebaseUID);
        Log::TakeErrors();
    }
    // Kills came before the removal of the mark landed, and a life reached the game and claimed the save itself.
    EXPECT_GT(told, 0);
    EXPECT_GT(write, 10) << "The start made too few writes for the kill to mean anything";
}

}  // namespace
}  // namespace game
