#include <nlohmann/json.hpp>

#include "engine/text/Localization.h"
#include "game/player/save/SaveCodec.h"
#include "sqlite/Database.h"
#include "tests/play/BoardPlayTest.h"

namespace game {
namespace {

using testing::IsEmpty;
using testing::Not;

constexpr int kStrawberry = 101002, kApple = 101003, kBanana = 101004, kFruitBasket = 100004;
/// Items are sold from this wave on.
constexpr int kSaleWave = 25;
enum { kLeft = 22, kRight = 23, kBananaCell = 25, kBasketCell = 38 };

/// A part as one side holds it once the run is over.
struct Copy {
    int version = -1;
    std::string text;
};
using Copies = std::map<std::string, Copy>;

/// Part by part, with where the texts first part ways.
void ExpectSame(const Copies& account, const Copies& device) {
    ASSERT_EQ(account.size(), device.size());
    for (const auto& [part, copy] : device) {
        SCOPED_TRACE(part);
        ASSERT_TRUE(account.contains(part));
        const Copy& uploaded = account.at(part);
        EXPECT_EQ(uploaded.version, copy.version);
        if (uploaded.text == copy.text) continue;
        const size_t at = std::ranges::mismatch(uploaded.text, copy.text).in1 - uploaded.text.begin();
        const size_t from = at < 60 ? 0 : at - 60;
        ADD_FAILURE() << "the texts differ from " << at << ": the account's ..." << uploaded.text.substr(from, 120)
                      << "\nthe device's ..." << copy.text.substr(from, 120);
    }
}

/// How a run may end, short of a kill.
struct End {
    std::string name;
    std::function<void(Driver&)> act;
};

/// The ends of a run, and what the device and the account hold after them. The account is read from the local
/// backend's file, and the device from its store's, once the game has gone.
class EndOfRunTest : public BoardPlayTest {
protected:
    /// What the player made.
    struct Made {
        int64_t gold = 0;
        Layout board;
    };

    /// Three generator taps, of which the first only selects it and the others spend energy, which uploads; then a
    /// merge and a sale, which raise no version of their own.
    Made PlayAWhile() {
        StartWith({{kLeft, kStrawberry}, {kRight, kStrawberry}, {kBananaCell, kBanana}, {kBasketCell, kFruitBasket}},
                  [] { SetOrders(kSaleWave, {kSaleWave}); });
        RememberPartKeys();
        for (int tap = 0; tap < 3; ++tap) TapCell(kBasketCell);
        Play().Wait(1);
        DragItem(kLeft, kRight);
        EXPECT_EQ(Items().at(kRight), kApple);
        TapCell(kBananaCell);
        Play().Tap("Sell");
        Settle();
        EXPECT_FALSE(Items().contains(kBananaCell));
        EXPECT_EQ(Items().size(), 4u);
        return {Player().UserData->Gold(), Items()};
    }

    void RememberPartKeys() {
        for (const ServerSaveType type : Player().ServerSaveTypeAllList)
            keys_[std::string(EnumName(type))] = Player().GetPart(type)->Key();
    }

    /// The device's, while the game runs.
    static std::map<std::string, int> Versions() {
        std::map<std::string, int> versions;
        for (const ServerSaveType type : Player().ServerSaveTypeAllList)
            versions[std::string(EnumName(type))] = Player().DataVersion->GetDateVersion(type);
        return versions;
    }

    /// Each part of the device's store with the version that the store gives it.
    Copies Device() const {
        sqlite::Database store(Data() / "store.sqlite", "");
        std::map<std::string, std::string> values;
        for (auto row = store.Query("SELECT key, value FROM store"); row.Next();) values[row.Text(0)] = row.Text(1);
        const nlohmann::json versions = nlohmann::json::parse(values.at("UserData_DataVersion"));
        Copies copies;
        for (const auto& [part, key] : keys_) copies[part] = {versions.value(part, -1), values[key]};
        return copies;
    }

    Copies Account() const {
        sqlite::Database backend(Data() / "backend.sqlite", "");
        Copies copies;
        for (auto row = backend.Query("SELECT key, version, value FROM saves"); row.Next();)
            copies[row.Text(0)] = {static_cast<int>(row.Int(1)), SaveCodec::DeCompression(row.Text(2))};
        return copies;
    }

    const std::filesystem::path& Data() const { return options_.dataFolder; }

    std::map<std::string, std::string> keys_;
};

const End kQuit{"the close button, a signal or the driver's quit", [](Driver& play) { play.Quit(); }};

const End kExitQuestion{"the exit question", [](Driver& play) {
                            play.Key("Escape");
                            play.TapText(Localization::Get("popup_exit_confirm"));
                            play.Wait(1);
                        }};

const End kLanguageChange{"a change of language", [](Driver& play) {
                              play.Tap("HomeButton");
                              play.Wait(1);
                              // The day's offers open over the world.
                              if (const Ref<Node> coupon = play.Find("Canvas_DailyReward"))
                                  coupon->GetComponent<DailyRewardPopup>()->CloseRewardPopup();
                              while (play.Find("CloseButton")) play.Tap("CloseButton");
                              play.Tap("Hud/Settings");
                              play.Tap("Pages/Language");
                              play.TapText("Deutsch");
                              play.TapText(Localization::Get("button_confirm"));
                              play.Wait(1);
                          }};

TEST_F(EndOfRunTest, EveryEndButAKillLeavesTheAccountHoldingWhatTheDeviceHolds) {
    for (const End& end : {kQuit, kExitQuestion, kLanguageChange}) {
        SCOPED_TRACE(end.name);
        options_.dataFolder = folder_.Path() / end.name;
        const Made made = PlayAWhile();
        const std::map<std::string, int> before = Versions();
        end.act(Play());
        ASSERT_TRUE(Play().HasQuit());
        Close();

        const Copies device = Device(), account = Account();
        ExpectSame(account, device);
        for (const auto& [part, copy] : device) EXPECT_EQ(copy.version, before.at(part) + 1) << part;
        // What the player made: the sale's gold, the merged apple and the basket's two products.
        EXPECT_EQ(nlohmann::json::parse(account.at("User").text).at("Gold"), made.gold);
        const nlohmann::json slots = nlohmann::json::parse(account.at("Board").text).at("SlotData");
        Layout board;
        for (const auto& [slot, record] : slots.items()) {
            if (record.at("ItemIndex") != -1) board[std::stoi(slot)] = record.at("ItemIndex");
        }
        EXPECT_EQ(board, made.board);
    }
}

// Set back behind the end of the new player's boundless energy, the clock gives it back, so the taps spend none and
// save no part but the board, whose saves upload nothing.
TEST_F(EndOfRunTest, GeneratorTapsWithTheClockBehindTheSavesTimesReachTheAccount) {
    StartWith({{kBasketCell, kFruitBasket}});
    RememberPartKeys();
    RestartOnBoard(TimeSpan::FromHours(-1));
    ASSERT_GT(Player().UserData->GetRemainInfiniteEnergySeconds(), 0);
    for (int tap = 0; tap < 3; ++tap) TapCell(kBasketCell);
    ASSERT_EQ(Items().size(), 3u);
    Play().Quit();
    Close();

    ExpectSame(Account(), Device());
}

// The log-out has uploaded the save before it wiped the device: nothing more goes up.
TEST_F(EndOfRunTest, ALogOutUploadsOnceAndNothingAfterTheWipe) {
    EnterGameAsRegular(Play());
    Play().Wait(2);
    const std::map<std::string, int> versions = Versions();
    Play().Tap("Hud/Settings");
    Play().Tap("Setting_Popup/LogOut");
    Play().TapText(Localization::Get("popup_account_logout_confirm"));
    Play().Wait(1);
    ASSERT_TRUE(Play().HasQuit());
    Close();
    for (const auto& [part, copy] : Account()) EXPECT_EQ(copy.version, versions.at(part) + 1) << part;
}

// Before the sign-in has reconciled the save, the device's copy may be stale: nothing may make it win.
TEST_F(EndOfRunTest, AnEndOnTheTitleChangesNoVersionAndUploadsNothing) {
    EnterGameAsRegular(Play());
    RememberPartKeys();
    Play().Restart();
    WaitForSave(Play());
    ASSERT_FALSE(Player().IsSaveSynced());
    const std::map<std::string, int> versions = Versions();
    const Copies account = Account();
    ASSERT_THAT(account, Not(IsEmpty()));

    Play().Quit();
    Close();
    ExpectSame(Account(), account);
    for (const auto& [part, copy] : Device()) EXPECT_EQ(copy.version, versions.at(part)) << part;
}

}  // namespace
}  // namespace game
