#include <fstream>

#include "sqlite/Database.h"
#include "tests/game/online/OnlineTest.h"

namespace game {
namespace {

using namespace testing;

/// A player whose store, between two sessions, comes to read well and refuse every write of its own accord.
class RefusingStoreTest : public OnlineTest {
protected:
    struct Spoil {
        std::string name;
        std::string file;
        std::function<void(const std::filesystem::path&)> make;
        /// The popup that the next start shows.
        std::string told;
    };

    static void SetByte(const std::filesystem::path& file, std::streamoff at, char value) {
        // Closing it moves the write-ahead log into the file, so that the header there is the one that counts.
        sqlite::Database(file, "");
        std::fstream(file, std::ios::binary | std::ios::in | std::ios::out).seekp(at).put(value);
    }
    static void CutToOneByte(const std::filesystem::path& file) {
        for (const char* suffix : {"-wal", "-shm"}) std::filesystem::remove(std::filesystem::path(file) += suffix);
        std::filesystem::resize_file(file, 1);
    }
    static void AddTriggerNamedLikeSQLites(const std::filesystem::path& file) {
        sqlite::Database tool(file, "");
        tool.Run("CREATE TRIGGER x BEFORE INSERT ON store BEGIN SELECT RAISE(ABORT, 'no'); END");
        tool.Run("PRAGMA writable_schema = ON");
        tool.Run(
            "UPDATE sqlite_schema SET name = 'sqlite_x', sql = replace(sql, ' x ', ' sqlite_x ') WHERE name = 'x'");
    }
};

// Each start tells of the damage as of any other; what the session after it plays is on the disk for the next.
TEST_F(RefusingStoreTest, AStoreThatRefusesWritesOfItselfIsSetAsideAndTheNextSessionsPlayIsKept) {
    EnterGameAsRegular(Play(), [] { Player().UserData->AddJewel(77); });
    const auto setByte = [](std::streamoff at, char value) {
        return [=](const std::filesystem::path& file) { SetByte(file, at, value); };
    };
    const std::vector<Spoil> spoils = {
        {"write version 3", "store.sqlite", setByte(18, 3), "popup_save_damaged_title"},
        {"schema format 5", "store.sqlite", setByte(47, 5), "popup_save_damaged_title"},
        {"a trigger named like SQLite's", "store.sqlite", AddTriggerNamedLikeSQLites, "popup_save_damaged_title"},
        {"write version 3", "services.sqlite", setByte(18, 3), "popup_sign_in_reset_title"},
        {"write version 255", "services.sqlite", setByte(18, '\xff'), "popup_sign_in_reset_title"},
        {"schema format 5", "services.sqlite", setByte(47, 5), "popup_sign_in_reset_title"},
        {"a trigger named like SQLite's", "services.sqlite", AddTriggerNamedLikeSQLites, "popup_sign_in_reset_title"},
        // As a copy of the folder that was cut short leaves it.
        {"a single byte", "services.sqlite", CutToOneByte, "popup_sign_in_reset_title"},
    };
    for (const Spoil& spoil : spoils) {
        SCOPED_TRACE(spoil.name + " on " + spoil.file);
        Play().Wait(1);
        Play().KillAndRestart({}, [&] { spoil.make(options_.dataFolder / spoil.file); });
        ASSERT_TRUE(Tells(spoil.told, 10)) << Play().DescribeUi();
        EXPECT_THAT(Log::TakeErrors(), ElementsAre(HasSubstr(spoil.file + " was damaged")));
        TapKey("button_confirm");
        EnterGame(Play());

        Player().UserData->AddJewel(5);
        Player().SaveAllData(true);
        Play().Wait(2);
        EXPECT_FALSE(Play().Shows(Localization::Get("popup_save_failed_title")));
        const int64_t jewels = Jewels();
        const std::string user = Player().FirebaseUID;
        Play().Restart();
        EXPECT_THAT(Play().Store("UserData"), Optional(HasSubstr("\"Jewel\":" + std::to_string(jewels))))
            << "on the disk, as the last session left it";
        EnterGame(Play());
        EXPECT_EQ(Player().FirebaseUID, user);
        EXPECT_EQ(Jewels(), jewels);
        EXPECT_THAT(Log::TakeErrors(), IsEmpty()) << "no save failed, and nothing was damaged again";
    }
}

}  // namespace
}  // namespace game
