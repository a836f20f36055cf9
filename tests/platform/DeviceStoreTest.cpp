/*
 * Checks a store of keys and values that answers from memory at once and saves to an SQLite file
 * through a writer of its own. Commit hands over the changes of a frame, WaitForDisk waits until
 * the writer is done with them, and a second DeviceStore on the same file shows what has really
 * landed. The later tests damage, replace, lock or protect the file, its journals or its folder.
 * They check whether the store is then kept, set aside for a fresh one, or refused with a message
 * that names the cause.
 */
#include "platform/storage/DeviceStore.h"

#include <gmock/gmock.h>
#include <sqlite3.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <fstream>
#include <thread>

#include "engine/base/Log.h"
#include "platform/storage/DataFolder.h"
#include "sqlite/Database.h"
#include "tests/support/RefusedWrites.h"
#include "tests/support/TempFolder.h"

namespace platform {
namespace {

namespace fs = std::filesystem;
using testing::_;
using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Pair;

// Reads in binary, so that files can be compared byte for byte. A file that cannot be opened gives
// an empty string, not an error.
std::string Contents(const fs::path& file) {
    std::ifstream stream(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(stream), {}};
}

class DeviceStoreTest : public testing::Test {
protected:
    // Must be declared before `file`, whose initializer asks it for the path.
    TempFolder folder;
    fs::path file = folder.Path() / "store.sqlite";

    /// A store closed as the game closes it, so that its header is in the file itself.
    void SaveWave(int wave) {
        DeviceStore store(file);
        store.SetInt("wave", wave);
        store.Commit();
        // A failed ASSERT leaves only this helper, and the calling test goes on.
        ASSERT_TRUE(store.WaitForDisk());
    }
    /// Another session on the store: whatever it was told at the start, its play must reach the next.
    void PlayOnTo(int wave) {
        {
            DeviceStore store(file);
            store.SetInt("wave", wave);
            store.Commit();
            EXPECT_TRUE(store.WaitForDisk());
        }
        // The first store is closed by now, so this one can answer only from what the file holds.
        const DeviceStore next(file);
        EXPECT_TRUE(next.DamagedFile().empty());
        EXPECT_EQ(next.GetInt("wave"), wave);
    }
};

/// Changes one byte of the file's header.
void SetByte(const fs::path& file, std::streamoff at, char value) {
    // `in` goes with `out` because `out` alone would empty the file. The stream is a temporary, so
    // its destructor has written the byte by the end of the statement.
    std::fstream(file, std::ios::binary | std::ios::in | std::ios::out).seekp(at).put(value);
}

/// Gives an entry that `create` makes a name of the kind that SQLite keeps for itself, as only a tool that writes the
/// schema by hand can.
void MakeEntryNamedLikeSQLites(const fs::path& file, const std::string& create, const std::string& name) {
    sqlite::Database tool(file, "");
    tool.Run(create);
    // Without this, SQLite refuses any change to sqlite_schema.
    tool.Run("PRAGMA writable_schema = ON");
    // replace() changes each place where the name occurs, so the name must stand only once in
    // `create`. It heeds case, so the X of INDEX is left alone when the name is x. "CREATE TABLE x
    // (y)" becomes "CREATE TABLE sqlite_x (y)", and `tbl_name` follows; for a trigger or an index
    // on `store`, `tbl_name` differs from the name and stays.
    tool.Run(
        "UPDATE sqlite_schema SET sql = replace(sql, ?1, 'sqlite_' || ?1), "
        "tbl_name = IIF(tbl_name = ?1, 'sqlite_' || ?1, tbl_name), name = 'sqlite_' || name WHERE name = ?1",
        name);
}

TEST_F(DeviceStoreTest, ReadsItsOwnWritesAtOnceAndKeepsOnlyCommittedOnes) {
    // The length is given because the constructor would otherwise stop at the NUL, after one
    // character. The quote would end an SQL literal, and the last byte is not valid UTF-8, so the
    // text survives only if it is stored as plain bytes.
    const std::string awkward("a\0'; DROP TABLE store; --\xff", 26);
    {
        DeviceStore store(file);
        store.SetString("text", awkward);
        store.SetInt("number", -7);
        store.SetString("gone", "soon");
        EXPECT_EQ(store.GetInt("number"), -7);
        store.Commit();
        ASSERT_TRUE(store.WaitForDisk());
        // Deleted only after the key has reached the disk, so a row must go there, not just a
        // write that is still waiting.
        store.DeleteKey("gone");
        store.Commit();
        ASSERT_TRUE(store.WaitForDisk());
        // Not committed, so the end of the store must drop it: the next one reads -7, not 8.
        store.SetInt("number", 8);
    }
    const DeviceStore store(file);
    EXPECT_THAT(store.Keys(), ElementsAre("number", "text"));
    EXPECT_EQ(store.GetString("text"), awkward);
    EXPECT_EQ(store.GetInt("number"), -7);
    // The key is there, but its text is no number, so the default comes back.
    EXPECT_EQ(store.GetInt("text", 3), 3);
}

TEST_F(DeviceStoreTest, NothingIsWrittenAfterAWipe) {
    {
        DeviceStore store(file);
        store.SetString("old", "1");
        store.Commit();
        // Set but not committed when the wipe comes, so it has to be forgotten along with the row
        // of `old`.
        store.SetString("pending", "2");
        store.Wipe();
        // Even a full set and commit after the wipe must leave the file empty, and so must the
        // closing of the store.
        store.SetString("late", "3");
        store.Commit();
    }
    EXPECT_THAT(DeviceStore(file).Keys(), IsEmpty());
}

TEST_F(DeviceStoreTest, AWipeKeepsWhatItIsToldToAsItIsOnTheDisk) {
    {
        DeviceStore store(file);
        store.SetString("kept", "1");
        store.SetString("old", "1");
        store.Commit();
        // `kept` is on the disk and stays there as 1. `absent` is not, so naming it keeps nothing
        // and does not let it be written later. The commit below must change neither.
        store.Wipe({"kept", "absent"});
        store.SetString("kept", "2");
        store.SetString("absent", "2");
        store.Commit();
    }
    const DeviceStore store(file);
    EXPECT_THAT(store.Keys(), ElementsAre("kept"));
    EXPECT_EQ(store.GetString("kept"), "1");
}

TEST_F(DeviceStoreTest, AFrozenStoreNeverClaimsThatAWriteIsOnTheDisk) {
    DeviceStore store(file);
    store.Freeze();
    store.SetString("goods", "1");
    bool isSaved = false;
    // Such an action stands for "this is on the disk", so a store that no longer writes must not
    // run it, even though Commit is called.
    store.AfterCommit([&] { isSaved = true; });
    store.Commit();
    EXPECT_FALSE(isSaved);
}

TEST_F(DeviceStoreTest, AnActionWaitsAtTheFramesEndsUntilEverythingBeforeItIsOnTheDisk) {
    DeviceStore store(file);
    std::vector<std::string> ran;
    // Keeps the batch on its way for as long as the test needs, where a free writer might finish
    // at any moment.
    store.HoldWriter(true);
    store.SetString("goods", "1");
    store.AfterCommit([&] { ran.push_back("after the goods"); });
    EXPECT_FALSE(store.Commit());
    // Registered in a frame that writes nothing, and still behind the goods.
    store.AfterCommit([&] { ran.push_back("after nothing new"); });
    // Empty frames do not make the actions due; only the landing of the goods does.
    for (int frame = 0; frame < 5; ++frame) EXPECT_FALSE(store.Commit());
    EXPECT_THAT(ran, IsEmpty());
    EXPECT_FALSE(DeviceStore(file).HasKey("goods"));

    store.HoldWriter(false);
    EXPECT_TRUE(store.WaitForDisk());
    EXPECT_THAT(ran, IsEmpty()) << "only at the end of a frame";
    EXPECT_TRUE(DeviceStore(file).HasKey("goods"));
    // The writer has long finished, but the actions run inside Commit, on the thread that calls
    // it, in the order in which they were registered.
    EXPECT_TRUE(store.Commit());
    EXPECT_THAT(ran, ElementsAre("after the goods", "after nothing new"));

    // With nothing on its way, the action runs at the end of its own frame.
    store.AfterCommit([&] { ran.push_back("at once"); });
    EXPECT_TRUE(store.Commit());
    EXPECT_EQ(ran.back(), "at once");
}

TEST_F(DeviceStoreTest, FramesThatWaitForTheWriterLandTogetherWithTheirLatestValues) {
    DeviceStore store(file);
    store.SetString("kept", "0");
    store.SetString("deleted", "0");
    store.Commit();
    ASSERT_TRUE(store.WaitForDisk());
    store.HoldWriter(true);
    // A value sets the key and nullopt deletes it. Taken in order, `first` and `last` end at 3,
    // `kept` keeps the 2 of the second frame, and `deleted` is removed, set and removed again, so
    // its old row must go.
    const std::vector<std::vector<std::pair<std::string, std::optional<std::string>>>> frames = {
        {{"first", "1"}, {"last", "1"}, {"deleted", std::nullopt}},
        {{"first", "2"}, {"last", "2"}, {"kept", "2"}},
        {{"first", "3"}, {"deleted", "3"}, {"last", "3"}},
        {{"deleted", std::nullopt}},
    };
    for (const auto& frame : frames) {
        for (const auto& [key, value] : frame) value ? store.SetString(key, *value) : store.DeleteKey(key);
        store.Commit();
        // A store of its own is needed to see the disk, since `store` already answers with the new
        // values.
        const DeviceStore disk(file);
        EXPECT_THAT(disk.Keys(), ElementsAre("deleted", "kept")) << "nothing lands while the writer is held";
    }
    store.HoldWriter(false);
    ASSERT_TRUE(store.WaitForDisk());
    const DeviceStore disk(file);
    EXPECT_THAT(disk.Keys(), ElementsAre("first", "kept", "last"));
    // The digits are those of `first`, `kept` and `last`: 3, 2 and 3.
    EXPECT_EQ(disk.GetString("first") + disk.GetString("kept") + disk.GetString("last"), "323");
}

TEST_F(DeviceStoreTest, AFailureOnTheWriterIsToldAtEachTryAndRetriedWithTheLatestValues) {
    DeviceStore store(file);
    std::vector<std::pair<std::string, bool>> told;
    bool saved = false;
    // `isFirst` parts the start of a failure from its repetitions, so that a listener can tell the
    // player once and not at each try.
    store.SetCommitFailedHandler([&](const CommitFailure& failure, bool isFirst) {
        EXPECT_TRUE(failure.lacksRoom);
        told.emplace_back(failure.reason, isFirst);
    });
    store.SetString("changed", "good");
    store.SetString("deleted", "good");
    store.Commit();
    ASSERT_TRUE(store.WaitForDisk());

    store.SetDiskFull(true);
    store.SetString("changed", "1");
    store.SetString("untouched", "1");
    store.SetString("deleted", "1");
    store.AfterCommit([&] { saved = true; });
    // Three passes and the Commit after them give two reports, not four. A failure on the writer
    // is noticed only by a later Commit, so one call sends the batch and another reports what
    // became of it.
    for (int attempt = 0; attempt < 3; ++attempt) {
        // Cuts short the wait that follows a failure, so the next Commit may try again without
        // many frames in between.
        store.EndBackOff();
        EXPECT_FALSE(store.Commit());
        EXPECT_FALSE(store.WaitForDisk());
    }
    EXPECT_FALSE(store.Commit()) << "the last failure, seen";
    EXPECT_THAT(told, ElementsAre(Pair(HasSubstr("full"), true), Pair(HasSubstr("full"), false)));
    EXPECT_THAT(engine::Log::TakeErrors(), ElementsAre(HasSubstr("cannot save"))) << "logged once";
    // The batch has failed as a whole, so the value of the last good commit is still there.
    EXPECT_EQ(DeviceStore(file).GetString("changed"), "good");

    store.SetDiskFull(false);
    // These come while the failed batch is still unsaved, and the retry must take them in:
    // `changed` lands as 2 and not 1, and `deleted` goes although the batch held a new value for
    // it. `untouched` comes from the batch as it was, which makes "21" below.
    store.SetString("changed", "2");
    store.DeleteKey("deleted");
    // No EndBackOff here: the frames themselves must run out the wait. The bound keeps a store
    // that never recovers from hanging the test.
    for (int frame = 0; frame < 100 && !saved; ++frame) {
        store.Commit();
        store.WaitForDisk();
    }
    EXPECT_TRUE(saved);
    {
        const DeviceStore disk(file);
        EXPECT_THAT(disk.Keys(), ElementsAre("changed", "untouched"));
        EXPECT_EQ(disk.GetString("changed") + disk.GetString("untouched"), "21");
    }

    // A success ends the failure, so the next one is the first again.
    told.clear();
    store.SetDiskFull(true);
    store.SetInt("changed", 3);
    store.Commit();
    store.WaitForDisk();
    // The failure happened on the writer, so it takes this second Commit to tell it.
    store.Commit();
    EXPECT_THAT(told, ElementsAre(Pair(_, true)));
    EXPECT_THAT(engine::Log::TakeErrors(), ElementsAre(HasSubstr("cannot save")));

    // One who starts to listen while the failure goes on hears it as the first, and it is not logged again.
    std::vector<bool> heard;
    store.SetCommitFailedHandler([&](const CommitFailure&, bool isFirst) { heard.push_back(isFirst); });
    // The same pattern as above, with the same two reports. The log stays empty because this
    // failure has already been logged once.
    for (int attempt = 0; attempt < 3; ++attempt) {
        store.EndBackOff();
        store.Commit();
        store.WaitForDisk();
    }
    store.Commit();
    EXPECT_THAT(heard, ElementsAre(true, false));
    EXPECT_THAT(engine::Log::TakeErrors(), IsEmpty());
}

TEST_F(DeviceStoreTest, CommittingNowTellsAFailureAtOnceAndLandsWhileBackingOff) {
    DeviceStore store(file);
    std::vector<std::string> reasons;
    store.SetCommitFailedHandler([&](const CommitFailure& failure, bool) { reasons.push_back(failure.reason); });
    store.SetDiskFull(true);
    store.SetString("first", "1");
    // Unlike Commit, this waits for the outcome and tells the failure before it returns, so the
    // handler has run by the next line.
    EXPECT_FALSE(store.CommitNow());
    EXPECT_THAT(reasons, ElementsAre(HasSubstr("full")));
    EXPECT_THAT(engine::Log::TakeErrors(), ElementsAre(HasSubstr("cannot save")));

    store.SetDiskFull(false);
    store.SetString("second", "2");
    // There is room again, but the failed try has started a back-off, so an ordinary Commit only
    // adds to what is waiting.
    store.Commit();
    store.WaitForDisk();
    EXPECT_THAT(DeviceStore(file).Keys(), IsEmpty()) << "backing off";
    // Goes ahead in spite of the back-off and takes along both keys, the one that failed and the
    // one that was waiting behind it.
    EXPECT_TRUE(store.CommitNow());
    EXPECT_THAT(DeviceStore(file).Keys(), ElementsAre("first", "second"));

    // That landing has ended the back-off.
    store.SetString("third", "3");
    store.Commit();
    store.WaitForDisk();
    EXPECT_EQ(DeviceStore(file).GetString("third"), "3");
    // Waiting out a back-off is no failure of its own, so the handler has heard only of the full
    // disk.
    EXPECT_EQ(reasons.size(), 1u);
}

TEST_F(DeviceStoreTest, TheEndOfTheStoreLeavesEveryCommittedFrameOnTheDisk) {
    {
        DeviceStore store(file);
        // The hold is never lifted, so both frames are still waiting when the scope ends. The
        // destructor has to write them all the same, but not the third value, which no Commit has
        // taken up.
        store.HoldWriter(true);
        store.SetString("first", "1");
        store.Commit();
        store.SetString("second", "2");
        store.Commit();
        store.SetString("uncommitted", "3");
    }
    EXPECT_THAT(DeviceStore(file).Keys(), ElementsAre("first", "second"));
}

TEST_F(DeviceStoreTest, FreezingForgetsTheFramesThatHaveNotBegun) {
    {
        DeviceStore store(file);
        store.SetString("good", "1");
        store.Commit();
        store.WaitForDisk();
        store.HoldWriter(true);
        store.SetString("half", "1");
        store.Commit();
        // The held writer has not begun `half`, so freezing drops it. Letting the writer go
        // afterwards must not bring it back, and WaitForDisk must not claim that it was saved.
        store.Freeze();
        store.HoldWriter(false);
        EXPECT_FALSE(store.WaitForDisk());
    }
    EXPECT_THAT(DeviceStore(file).Keys(), ElementsAre("good"));
}

TEST_F(DeviceStoreTest, ASharedFolderIsRefusedRatherThanMadePrivate) {
    // Open to everyone and with the sticky bit, as a system's folder for temporary files is.
    // Taking these rights away would lock out everyone else who uses such a folder, so it must be
    // refused unchanged.
    const fs::perms shared = fs::perms::all | fs::perms::sticky_bit;
    fs::permissions(folder.Path(), shared);
    EXPECT_THROW(DataFolder{folder.Path()}, std::runtime_error);
    EXPECT_EQ(fs::status(folder.Path()).permissions(), shared);
}

TEST_F(DeviceStoreTest, AKillLeavesAWholeFrame) {
    for (int round = 0; round < 10; ++round) {
        // Nothing is sent through this pipe. The child closes its end once the first frame is on
        // the disk, and the parent takes the end of the stream as the signal.
        std::array<int, 2> started{};
        ASSERT_EQ(pipe(started.data()), 0);
        const pid_t writer = fork();
        if (writer == 0) {
            DeviceStore store(file);
            // The child never leaves this loop. Only the kill ends it, so it runs neither the
            // store's destructor nor the rest of the tests.
            for (int frame = 0;; ++frame) {
                store.SetInt("first", frame);
                // The size gives a kill the chance to strike in the middle of a frame. The letter
                // is tied to the frame: 27 % 26 is 1, so frame 27 is all 'b'.
                store.SetString("bulk", std::string(100'000, 'a' + frame % 26));
                store.SetInt("last", frame);
                store.Commit();
                if (frame == 0) {
                    store.WaitForDisk();
                    close(started[1]);
                }
            }
        }
        // The parent's copy of the writing end must go first, or the read below would wait for
        // ever.
        close(started[1]);
        char nothing = 0;
        ASSERT_EQ(read(started[0], &nothing, 1), 0);
        close(started[0]);
        // From 0 to 9 * 1700 = 15,300 microseconds after the first frame has landed, so that the
        // rounds strike at different points of the child's work.
        std::this_thread::sleep_for(std::chrono::microseconds(round * 1700));
        kill(writer, SIGKILL);
        // The child must be gone, and its locks on the file with it, before the store is opened
        // here.
        waitpid(writer, nullptr, 0);

        const DeviceStore store(file);
        // The default of -1 sets a missing key apart from frame 0. When `last` and the letter of
        // `bulk` agree with this number, all three values come from one commit.
        const int frame = store.GetInt("first", -1);
        EXPECT_EQ(store.GetInt("last"), frame);
        // Compared inside EXPECT_TRUE, so that a failure does not print 100,000 characters; the
        // file contents below are compared in the same way.
        EXPECT_TRUE(store.GetString("bulk") == std::string(100'000, 'a' + frame % 26));
    }
}

TEST_F(DeviceStoreTest, EachDamagedFileIsSetAsideUnchangedAndReported) {
    {
        DeviceStore store(file);
        store.SetString("save", std::string(50'000, 'x'));
        store.Commit();
    }
    // Read after the store has closed, when the rows are in the file itself and not in a journal.
    const std::string sound = Contents(file);
    // Bytes that were never a database, a file cut off in the middle, and one whose first 4096
    // bytes are sound while the rest is overwritten at the same length.
    const std::vector<std::string> damaged = {std::string(5000, '?'), sound.substr(0, sound.size() / 2),
                                              sound.substr(0, 4096) + std::string(sound.size() - 4096, '\xee')};
    std::vector<fs::path> setAside;
    for (const std::string& bytes : damaged) {
        std::ofstream(file, std::ios::binary) << bytes;
        DeviceStore store(file);
        EXPECT_THAT(store.Keys(), IsEmpty());
        EXPECT_THAT(engine::Log::TakeErrors(), ElementsAre(HasSubstr("damaged")));
        store.SetInt("fresh", 1);
        store.Commit();
        EXPECT_TRUE(store.WaitForDisk());
        setAside.push_back(store.DamagedFile());
    }
    // Compared only after the last round, so that a file set aside later under an earlier one's
    // name would show.
    for (std::size_t i = 0; i < damaged.size(); ++i) EXPECT_TRUE(Contents(setAside[i]) == damaged[i]) << setAside[i];
}

TEST_F(DeviceStoreTest, AnotherProgramsDatabaseIsSetAsideAndWhatIsNoFileIsNamed) {
    {
        // The table has the name of the game's own but other columns, so the name alone must not
        // let it pass.
        sqlite::Database theirs(file, "CREATE TABLE store (name TEXT, data BLOB);");
        theirs.Run("INSERT INTO store VALUES ('theirs', 'x')");
    }
    const std::string bytes = Contents(file);
    {
        DeviceStore store(file);
        EXPECT_THAT(store.Keys(), IsEmpty());
        EXPECT_THAT(engine::Log::TakeErrors(),
                    ElementsAre(AllOf(HasSubstr("damaged"), HasSubstr("table store differs"))));
        EXPECT_TRUE(Contents(store.DamagedFile()) == bytes);
        store.SetInt("fresh", 1);
        store.Commit();
        EXPECT_TRUE(store.WaitForDisk());
    }
    EXPECT_EQ(DeviceStore(file).GetInt("fresh"), 1);

    // Here nothing can be set aside and begun afresh: the opening has to throw, say what stands in
    // the file's place and leave it there.
    const std::vector<std::pair<std::function<void()>, std::string>> strangers = {
        {[&] { fs::create_directory(file); }, "it is a folder, not a file"},
        {[&] { fs::create_symlink("/dev/null", file); }, "it is a link to a device, not a file"},
        {[&] { fs::create_symlink(folder.Path() / "gone/store.sqlite", file); },
         file.string() + ": it is a link to " + (folder.Path() / "gone/store.sqlite").string() +
             ", which leads nowhere"},
        {[&] {
             // Two links that lead to each other, so that following either never arrives.
             fs::create_symlink("round.sqlite", file);
             fs::create_symlink(file.filename(), folder.Path() / "round.sqlite");
         },
         file.string() + ": it is a link to round.sqlite, which leads round in a loop"},
    };
    for (const auto& [make, cause] : strangers) {
        // Clears away the store or the last round's stranger, with the journals, so that `make`
        // finds the name free.
        for (const char* suffix : {"", "-wal", "-shm"}) fs::remove_all(fs::path(file) += suffix);
        make();
        EXPECT_THAT([&] { DeviceStore store(file); }, testing::ThrowsMessage<std::runtime_error>(HasSubstr(cause)));
        // Looks at the link itself; a plain exists() would follow it and find nothing where it
        // leads nowhere.
        EXPECT_TRUE(fs::exists(fs::symlink_status(file))) << "and left where it is";
    }
}

// Each of these reads like the game's store. Most would refuse the game's writes at every commit; the others would
// change what they mean, or hold what the game does not make.
TEST_F(DeviceStoreTest, AStoreMadeOtherwiseThanTheGamesIsSetAsideAndOneOnlyLaidOutOtherwiseIsKept) {
    // The shape that the game makes. The last three entries below add to it something that the
    // game does not make, and the table itself is sound there.
    const std::string table = "CREATE TABLE store (key TEXT PRIMARY KEY, value TEXT NOT NULL);";
    const std::vector<std::pair<std::string, std::string>> shapes = {
        {"CREATE TABLE store (key TEXT PRIMARY KEY, value TEXT NOT NULL, extra TEXT NOT NULL);", "table store differs"},
        {"CREATE TABLE store (key TEXT PRIMARY KEY, value TEXT NOT NULL CHECK (length(value) < 3));",
         "table store differs"},
        {"CREATE TABLE store (key TEXT PRIMARY KEY, value BLOB NOT NULL) STRICT;", "table store differs"},
        {"CREATE TABLE store (key TEXT PRIMARY KEY COLLATE NOCASE, value TEXT NOT NULL);", "table store differs"},
        {"CREATE TABLE store (key TEXT PRIMARY KEY, value TEXT NOT NULL) WITHOUT ROWID;", "table store differs"},
        {"CREATE VIEW store AS SELECT 'key' AS key, 'value' AS value;", "holds the view store"},
        {table + "CREATE TRIGGER refuse BEFORE INSERT ON store BEGIN SELECT RAISE(ABORT, 'no'); END;",
         "holds the trigger refuse"},
        {table + "CREATE UNIQUE INDEX one_of_each ON store (value);", "holds the index one_of_each"},
        {table + "CREATE TABLE theirs (name TEXT);", "holds the table theirs"},
    };
    for (const auto& [shape, cause] : shapes) {
        fs::remove(file);
        {
            // Closed at once, so that all its bytes are in the file before they are read for the
            // comparison.
            const sqlite::Database theirs(file, shape);
        }
        const std::string bytes = Contents(file);
        DeviceStore store(file);
        EXPECT_THAT(engine::Log::TakeErrors(), ElementsAre(AllOf(HasSubstr("damaged"), HasSubstr(cause)))) << shape;
        EXPECT_TRUE(Contents(store.DamagedFile()) == bytes) << shape;
        store.SetInt("fresh", 1);
        store.Commit();
        EXPECT_TRUE(store.WaitForDisk()) << shape;
    }

    fs::remove(file);
    {
        // Letter case, line breaks, spacing and a comment differ from `table`, but no column, type
        // or constraint does. The check has to see past the layout, or it would throw away a sound
        // save.
        sqlite::Database laidOut(file,
                                 "create table\n  STORE(key text primary key, -- the name\n value TEXT not null) ;");
        laidOut.Run("INSERT INTO store VALUES ('kept', '1')");
    }
    const DeviceStore store(file);
    EXPECT_TRUE(store.DamagedFile().empty());
    EXPECT_EQ(store.GetString("kept"), "1");
}

// Each of these reads like the game's store and refuses every commit of its own accord, or cannot be read at all. It is
// set aside as any damage is, and the next session's play is kept.
TEST_F(DeviceStoreTest, AStoreThatRefusesWritesOfItselfIsSetAsideAndTheNextSessionIsKept) {
    // Aborts each insert into `store`, so a game that accepted this file could not save a new key.
    const std::string trigger = "CREATE TRIGGER x BEFORE INSERT ON store BEGIN SELECT RAISE(ABORT, 'no'); END";
    // Each entry holds a label for the trace, the change to make and a part of the cause that the
    // log must give. Offsets 18, 19 and 47 lie in the header of the SQLite file. The schema format
    // is a number of four bytes with the highest first, so 5 in its last byte, at 47, makes format
    // 5.
    const std::vector<std::tuple<std::string, std::function<void()>, std::string>> spoils = {
        {"write version 3", [&] { SetByte(file, 18, 3); }, "header forbids writing"},
        {"write version 255", [&] { SetByte(file, 18, '\xff'); }, "header forbids writing"},
        {"read version 3", [&] { SetByte(file, 19, 3); }, "not a database"},
        {"read version 255", [&] { SetByte(file, 19, '\xff'); }, "not a database"},
        {"schema format 5", [&] { SetByte(file, 47, 5); }, "unsupported file format"},
        {"schema format 255", [&] { SetByte(file, 47, '\xff'); }, "unsupported file format"},
        {"a trigger named like SQLite's", [&] { MakeEntryNamedLikeSQLites(file, trigger, "x"); },
         "holds the trigger sqlite_x"},
        {"a table named like SQLite's", [&] { MakeEntryNamedLikeSQLites(file, "CREATE TABLE x (y)", "x"); },
         "holds the table sqlite_x"},
        {"an index named like SQLite's",
         [&] { MakeEntryNamedLikeSQLites(file, "CREATE UNIQUE INDEX x ON store (value)", "x"); },
         "holds the index sqlite_x"},
        {"a view named like SQLite's", [&] { MakeEntryNamedLikeSQLites(file, "CREATE VIEW x AS SELECT 1", "x"); },
         "holds the view sqlite_x"},
        {"the numbering that only AUTOINCREMENT makes",
         [&] { MakeEntryNamedLikeSQLites(file, "CREATE TABLE sequence (name, seq)", "sequence"); },
         "holds the table sqlite_sequence"},
        {"statistics of another shape than SQLite's",
         [&] {
             // ANALYZE makes the real table first, and then only its recorded text is changed. The
             // name and the columns are right, and the added NOT NULL alone must give it away.
             sqlite::Database tool(file, "");
             tool.Run("ANALYZE");
             tool.Run("PRAGMA writable_schema = ON");
             tool.Run(
                 "UPDATE sqlite_schema SET sql = 'CREATE TABLE sqlite_stat1(tbl,idx,stat NOT NULL)' "
                 "WHERE name = 'sqlite_stat1'");
         },
         "its table sqlite_stat1 differs from SQLite's own"},
        {"a trigger named as SQLite's statistics",
         [&] {
             // The name is one that SQLite uses for its statistics, but the entry is a trigger.
             // Its kind has to be checked too, or the name would let it through.
             MakeEntryNamedLikeSQLites(
                 file, "CREATE TRIGGER stat1 BEFORE INSERT ON store BEGIN SELECT RAISE(ABORT, 'no'); END", "stat1");
         },
         "holds the trigger sqlite_stat1"},
        {"a table named as SQLite's statistics with a column more",
         [&] { MakeEntryNamedLikeSQLites(file, "CREATE TABLE stat1(tbl,idx,stat,extra)", "stat1"); },
         "its table sqlite_stat1 differs from SQLite's own"},
        {"a single byte, which SQLite would take for an empty file", [&] { fs::resize_file(file, 1); },
         "holds a single byte"},
    };
    for (const auto& [spoil, make, cause] : spoils) {
        SCOPED_TRACE(spoil);
        // Removes also what the last round set aside, so that each spoil meets a lone, sound
        // store.
        for (const auto& entry : fs::directory_iterator(folder.Path())) fs::remove(entry);
        // Closed in the helper, so the header bytes that are changed next are in the file and not
        // in a journal that would cover them.
        SaveWave(10);
        make();
        const std::string bytes = Contents(file);
        {
            const DeviceStore store(file);
            EXPECT_THAT(engine::Log::TakeErrors(), ElementsAre(AllOf(HasSubstr("store.sqlite was damaged"),
                                                                     HasSubstr(file.string()), HasSubstr(cause))));
            EXPECT_FALSE(store.HasKey("wave"));
            EXPECT_TRUE(Contents(store.DamagedFile()) == bytes);
        }
        // Being set aside must cost the old save only: the fresh store has to take 12, and the
        // session after it must find that value and no damage.
        PlayOnTo(12);
    }
}

// A tool that looks inside may leave SQLite's statistics behind; they only guide its queries, and the save is kept.
TEST_F(DeviceStoreTest, AStoreThatAToolAnalysedKeepsItsSave) {
    const std::vector<std::pair<std::string, std::vector<std::string>>> tools = {
        {"ANALYZE", {"ANALYZE"}},
        {"a limited ANALYZE of one table", {"PRAGMA analysis_limit = 10", "ANALYZE store"}},
        {"the statistics of samples, as a build of SQLite with them makes them",
         {"PRAGMA writable_schema = ON", "CREATE TABLE sqlite_stat4(tbl,idx,neq,nlt,ndlt,sample)",
          "INSERT INTO sqlite_stat4 VALUES ('store', 'sqlite_autoindex_store_1', '1', '0', '0', x'00')"}},
    };
    for (const auto& [tool, statements] : tools) {
        SCOPED_TRACE(tool);
        for (const auto& entry : fs::directory_iterator(folder.Path())) fs::remove(entry);
        SaveWave(10);
        {
            sqlite::Database looking(file, "");
            for (const std::string& statement : statements) looking.Run(statement);
        }
        {
            const DeviceStore store(file);
            EXPECT_THAT(engine::Log::TakeErrors(), IsEmpty());
            EXPECT_TRUE(store.DamagedFile().empty());
            // Nothing is logged or set aside, so the save of 10 is read from the very file that
            // the tool has touched.
            EXPECT_EQ(store.GetInt("wave"), 10);
        }
        PlayOnTo(12);
    }
}

// A browser with unsaved edits or an open transaction in a shell holds the store: the start is refused, naming it and
// why, and the save is left as it is for the next start.
TEST_F(DeviceStoreTest, AStoreThatAnotherProgramIsWritingIsRefusedNamingItAndKept) {
    // Each list leaves its transaction open after the last statement, so the lock lasts until the
    // connection closes.
    const std::vector<std::vector<std::string>> holds = {
        {"BEGIN IMMEDIATE"},
        {"BEGIN EXCLUSIVE"},
        {"BEGIN", "INSERT INTO store VALUES ('theirs', '1')"},
        // A tool may have put it back in the older mode, where a transaction that is writing holds off even reads.
        {"PRAGMA journal_mode = DELETE", "BEGIN IMMEDIATE"},
        {"PRAGMA journal_mode = DELETE", "BEGIN EXCLUSIVE"},
    };
    // Saved once for all the holds, so a round that lost the save would show in the rounds after
    // it too.
    SaveWave(10);
    for (const auto& hold : holds) {
        SCOPED_TRACE(hold.back());
        {
            // Lives to the end of this scope and holds its lock during the refused opening.
            // Closing it then rolls the transaction back, which is why `theirs` must be missing
            // below.
            sqlite::Database other(file, "");
            for (const std::string& statement : hold) other.Run(statement);
            EXPECT_THAT([&] { DeviceStore store(file); },
                        testing::ThrowsMessage<std::runtime_error>(
                            HasSubstr("cannot write to " + file.string() + ": another program is writing to it")));
        }
        const DeviceStore store(file);
        EXPECT_THAT(engine::Log::TakeErrors(), IsEmpty());
        EXPECT_TRUE(store.DamagedFile().empty());
        EXPECT_EQ(store.GetInt("wave"), 10);
        EXPECT_FALSE(store.HasKey("theirs"));
    }
    // The one entry is the store: no file has been set aside, and no journal is left after the
    // stores have closed.
    EXPECT_EQ(std::distance(fs::directory_iterator(folder.Path()), {}), 1) << "nothing is set aside";
    PlayOnTo(12);
}

// Nothing that is no file can hold a commit, so the journal alone is moved aside and the save stays. A pipe as the old
// mode's journal held SQLite up for ever.
TEST_F(DeviceStoreTest, AJournalThatIsNoFileIsMovedAsideAndTheSaveAndTheNextSessionAreKept) {
    const auto pipe = [](const fs::path& place) { ASSERT_EQ(mkfifo(place.c_str(), 0600), 0); };
    const auto socket = [](const fs::path& place) {
        sockaddr_un address{.sun_family = AF_UNIX};
        // Stops one short of the array's size, so the last byte stays zero and the path ends
        // there.
        place.string().copy(address.sun_path, sizeof address.sun_path - 1);
        const int listener = ::socket(AF_UNIX, SOCK_STREAM, 0);
        ASSERT_EQ(bind(listener, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
        // The socket's name stays in the folder after its descriptor is closed, and that name is
        // what the store has to cope with.
        close(listener);
    };
    const auto folderIn = [](const fs::path& place) {
        fs::create_directory(place);
        // Shows later that the folder was moved with what it held.
        std::ofstream(place / "inside") << "kept";
    };
    const std::vector<std::tuple<std::string, std::function<void(const fs::path&)>, fs::file_type>> strays = {
        {"-wal", pipe, fs::file_type::fifo},          {"-shm", pipe, fs::file_type::fifo},
        {"-wal", folderIn, fs::file_type::directory}, {"-shm", folderIn, fs::file_type::directory},
        {"-wal", socket, fs::file_type::socket},      {"-journal", folderIn, fs::file_type::directory},
        {"-journal", pipe, fs::file_type::fifo},
    };
    for (const auto& [suffix, make, type] : strays) {
        SCOPED_TRACE(suffix + " as " + std::to_string(static_cast<int>(type)));
        // remove_all is needed here, since a folder with a file in it cannot be removed by plain
        // remove.
        for (const auto& entry : fs::directory_iterator(folder.Path())) fs::remove_all(entry);
        SaveWave(10);
        // += adds to the name without a separator, so "-wal" gives store.sqlite-wal, which is
        // expected to move to store.sqlite-wal.damaged-1.
        const fs::path journal = fs::path(file) += suffix, movedTo = fs::path(journal) += ".damaged-1";
        make(journal);
        {
            const DeviceStore store(file);
            EXPECT_THAT(engine::Log::TakeErrors(),
                        ElementsAre(AllOf(HasSubstr("was no file"), HasSubstr(movedTo.string()))));
            EXPECT_TRUE(store.DamagedFile().empty());
            EXPECT_EQ(store.GetInt("wave"), 10);
        }
        // Still of the type that was made, so the thing itself was moved and nothing was put there
        // in its stead.
        EXPECT_EQ(fs::symlink_status(movedTo).type(), type);
        if (type == fs::file_type::directory) EXPECT_EQ(Contents(movedTo / "inside"), "kept");
        PlayOnTo(12);
    }
}

// A link in a journal's place leads to something that is not the store's own; the refusal names it, and leaves it.
TEST_F(DeviceStoreTest, AJournalThatIsALinkIsRefusedNamingIt) {
    const fs::path elsewhere = folder.Path() / "elsewhere";
    const std::vector<std::pair<fs::path, std::string>> links = {
        {folder.Path() / "gone/journal", ", which leads nowhere"},
        {"/dev/null", ": it is a link to a device, not a file"},
        {folder.Path(), ": it is a link to a folder, not a file"},
        {elsewhere, ", and a journal must be a file of its own"},
    };
    // Makes the target of the last link an ordinary file, so that being a link is the only thing
    // wrong with that journal.
    std::ofstream(elsewhere) << "";
    SaveWave(10);
    const std::string bytes = Contents(file);
    // Three journal names and four targets make twelve refusals, and the save must outlast them
    // all.
    for (const char* suffix : {"-wal", "-shm", "-journal"}) {
        const fs::path journal = fs::path(file) += suffix;
        for (const auto& [target, cause] : links) {
            fs::create_symlink(target, journal);
            EXPECT_THAT([&] { DeviceStore store(file); },
                        testing::ThrowsMessage<std::runtime_error>(
                            AllOf(HasSubstr("cannot open " + journal.string() + ":"), HasSubstr(cause))))
                << target;
            EXPECT_EQ(fs::read_symlink(journal), target);
            // Takes away the link and not its target, and frees the name for the next
            // create_symlink, which fails if the name is taken.
            fs::remove(journal);
        }
    }
    EXPECT_TRUE(Contents(file) == bytes);
    EXPECT_EQ(DeviceStore(file).GetInt("wave"), 10);
}

// A read-only journal is what another user's run leaves behind when it is killed.
TEST_F(DeviceStoreTest, AStoreThatCannotBeWrittenIsRefusedAndLeftAsItIs) {
    // The child ends through _exit, which runs no destructors. Its store is thus never closed, and
    // the journals stay behind as after a kill; the exit code tells the parent whether the write
    // landed.
    const pid_t run = fork();
    if (run == 0) {
        DeviceStore store(file);
        store.SetInt("kept", 1);
        store.Commit();
        _exit(store.WaitForDisk() ? 0 : 1);
    }
    int status = -1;
    waitpid(run, &status, 0);
    ASSERT_EQ(status, 0);
    const fs::path journal = fs::path(file) += "-wal";
    // The commit may be in the journal alone, so the journal has to stay unchanged as much as the
    // file.
    const std::string bytes = Contents(file), commits = Contents(journal);
    // One part at a time, so that the message must name the one that is read-only and not just the
    // store.
    for (const char* suffix : {"", "-wal", "-shm"}) {
        const fs::path part = fs::path(file) += suffix;
        const ReadOnlyFile readOnly(part);
        if (!readOnly.IsReadOnly()) GTEST_SKIP() << "this file system lets the superuser write to any file";
        EXPECT_THAT([&] { DeviceStore store(file); }, testing::ThrowsMessage<std::runtime_error>(HasSubstr(
                                                          "cannot write to " + part.string() + ": it is read-only")));
        EXPECT_TRUE(Contents(file) == bytes && Contents(journal) == commits) << suffix;
    }
    // The three are the store, its -wal and its -shm.
    EXPECT_EQ(std::distance(fs::directory_iterator(folder.Path()), {}), 3) << "nothing is made beside it";
    // With the parts writable again, the same files open, and the row of the child's session is
    // there.
    EXPECT_EQ(DeviceStore(file).GetInt("kept"), 1);
}

// After a clean end, or before the first start, there is no journal, and one that stands there empty may be made
// immutable all the same; or the folder may be, so that none can be made.
TEST_F(DeviceStoreTest, AnImmutableJournalOrFolderOfAStoreClosedAsTheGameClosesItOrOfNoneYetIsNamed) {
    // The round without a store has to come first, as SaveWave makes one that then stays.
    for (const bool isNew : {true, false}) {
        if (!isNew) SaveWave(10);
        for (const char* suffix : {"-wal", "-shm"}) {
            const fs::path journal = fs::path(file) += suffix;
            // Leaves an empty file in the journal's place.
            std::ofstream{journal};
            {
                const ImmutableFiles frozen({journal});
                if (!frozen.Holds()) GTEST_SKIP() << "this system cannot make files immutable";
                EXPECT_THAT([&] { DeviceStore store(file); },
                            testing::ThrowsMessage<std::runtime_error>(
                                HasSubstr("cannot write to " + journal.string() + ": it is read-only")))
                    << (isNew ? "no store yet" : "a store");
            }
            // An immutable file cannot be removed, so this has to wait until the scope of `frozen`
            // has ended.
            fs::remove(journal);
        }
    }
    // Nor can a journal be made in a folder that is immutable.
    {
        // The store from the last round is in the folder, but the message must name the folder,
        // since that is what stands in the way.
        const ImmutableFiles frozen({folder.Path()});
        EXPECT_THAT([&] { DeviceStore store(file); },
                    testing::ThrowsMessage<std::runtime_error>(
                        AllOf(HasSubstr("cannot write to " + folder.Path().string() + ": it is read-only"),
                              testing::Not(HasSubstr("store.sqlite")))));
    }
    // Once the folder can be changed again, the store must open and save as usual.
    PlayOnTo(12);
}

// The folder may be given relative to where the game starts, and its name may be short enough to stand in any message.
TEST_F(DeviceStoreTest, AWriteRefusedAtTheOpeningNamesTheFileWhateverTheFolderIsCalled) {
    // The working directory belongs to the whole process, so it is put back at the end for the
    // tests that follow.
    const fs::path before = fs::current_path();
    fs::current_path(folder.Path());
    // Looking for the folder's name alone would prove nothing, since a lone "d" is found in many
    // messages. The whole relative path is asked for instead, such as "cannot write
    // d/store.sqlite".
    for (const std::string name : {"d", "r", "data"}) {
        SCOPED_TRACE(name);
        fs::create_directory(name);
        const fs::path relative = fs::path(name) / "store.sqlite";
        {
            // With a limit of 0 bytes no file can grow, so the refusal comes during the opening,
            // before any Commit.
            const FileSizeLimit limit(0);
            EXPECT_THAT([&] { DeviceStore store(relative); },
                        testing::ThrowsMessage<std::runtime_error>(HasSubstr("cannot write " + relative.string())));
        }
        // The limit has gone with its scope, and the same path must now open and save: the failed
        // opening may leave nothing that stands in the way.
        DeviceStore store(relative);
        store.SetInt("wave", 12);
        store.Commit();
        EXPECT_TRUE(store.WaitForDisk());
    }
    fs::current_path(before);
}

// SQLite says "full" only of a write that found no room, which is so even where the file system claims room to spare:
// some count their room otherwise, and a file size limit is told as an I/O error.
TEST_F(DeviceStoreTest, AWriteThatFindsNoRoomIsALackOfRoomWhateverRoomTheFileSystemClaims) {
    sqlite::Database database(file, "CREATE TABLE IF NOT EXISTS kept (data BLOB);");
    // With pages of 4096 bytes this allows 16 * 4096 = 65,536 bytes, far less than the blob of a
    // million. The database is thus full although the disk has room.
    database.Run("PRAGMA max_page_count = 16");
    try {
        database.Run("INSERT INTO kept VALUES (zeroblob(1000000))");
        // Reached only if nothing was thrown; without it the test would pass with no check made.
        ADD_FAILURE() << "the write went through";
    } catch (const sqlite::Error& error) {
        EXPECT_EQ(error.code, SQLITE_FULL) << error.what();
        EXPECT_TRUE(error.IsLackOfRoom());
        EXPECT_FALSE(error.IsWriteFault());
    }
}

// Each refuses writes to files that are open already, with room to spare on the disk.
TEST_F(DeviceStoreTest, AWriteThatTheSystemRefusesIsToldAsNoLackOfRoomKeepsTheLastSaveAndLandsWhenAllowed) {
    const fs::path journal = fs::path(file) += "-wal";
    // Notes that the second round could not run. GTEST_SKIP leaves the test at once, so it stands
    // after the loop, when the round with the size limit has been checked.
    bool couldFreeze = true;
    for (const bool isFrozen : {false, true}) {
        SCOPED_TRACE(isFrozen ? "files made immutable" : "a file size limit");
        DeviceStore store(file);
        std::vector<bool> told;
        bool saved = false;
        store.SetCommitFailedHandler([&](const CommitFailure& failure, bool isFirst) {
            EXPECT_FALSE(failure.lacksRoom) << failure.reason;
            told.push_back(isFirst);
        });
        store.SetString("save", "good");
        store.Commit();
        ASSERT_TRUE(store.WaitForDisk());

        {
            // One of the two is filled in each round. Both end with this scope, and that lifts the
            // refusal for the second half of the round.
            std::optional<FileSizeLimit> limit;
            std::optional<ImmutableFiles> frozen;
            if (isFrozen) {
                // Both files, because in this journal mode a commit goes to the journal first and
                // reaches the store's file later.
                frozen.emplace(std::vector{file, journal});
            } else {
                limit.emplace(1'000'000);
            }
            if (frozen && !frozen->Holds()) {
                couldFreeze = false;
                continue;
            }
            // Twice the limit of a million bytes, where the small save before it fitted.
            store.SetString("save", std::string(2'000'000, 'x'));
            store.AfterCommit([&] { saved = true; });
            // No EndBackOff here, so the store's own waits lie between the tries: 200 frames bring
            // four reports, not one for each frame.
            for (int frame = 0; frame < 200; ++frame) {
                EXPECT_FALSE(store.Commit());
                store.WaitForDisk();
            }
        }
        EXPECT_THAT(told, ElementsAre(true, false, false, false)) << "told at each try, the first as such";
        EXPECT_FALSE(saved);
        EXPECT_THAT(engine::Log::TakeErrors(), ElementsAre(HasSubstr("cannot save")));
        EXPECT_EQ(DeviceStore(file).GetString("save"), "good");

        // Nothing is set again: the batch that was refused must land by itself, and its action
        // must run, within 200 frames.
        for (int frame = 0; frame < 200 && !saved; ++frame) {
            store.Commit();
            store.WaitForDisk();
        }
        EXPECT_TRUE(saved);
        EXPECT_EQ(DeviceStore(file).GetString("save").size(), 2'000'000u);
    }
    if (!couldFreeze) GTEST_SKIP() << "this system cannot make files immutable";
}

TEST_F(DeviceStoreTest, TheDataFolderIsPrivateAndTakesOneGameAtATime) {
    // Neither folder is there yet, so both have to be made on the way.
    const fs::path path = folder.Path() / "nested/data";
    {
        const DataFolder first(path);
        EXPECT_EQ(fs::status(path).permissions(), fs::perms::owner_all);
        // `first` is still alive here, so the folder is taken, even for a second holder in the
        // same process.
        EXPECT_THAT([&] { DataFolder second(path); },
                    testing::ThrowsMessage<std::runtime_error>(HasSubstr("already running")));
    }
    // `first` has gone with its scope, which must have freed the folder for the next game.
    EXPECT_NO_THROW(DataFolder{path});
    EXPECT_THAT([&] { DataFolder below(path / "lock/data"); },
                testing::ThrowsMessage<std::runtime_error>(HasSubstr("cannot write")));
}

}  // namespace
}  // namespace platform
