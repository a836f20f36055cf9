#include <nlohmann/json.hpp>

#include <thread>

#include "engine/text/Localization.h"
#include "engine/ui/controls/Button.h"
#include "game/data/Metadata.h"
#include "game/online/IAPManager.h"
#include "game/player/save/SaveCodec.h"
#include "platform/Services.h"
#include "sqlite/Database.h"
#include "tests/play/BoardPlayTest.h"
#include "tests/support/ScriptedServer.h"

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

    /// As the window's close would in the frame that sends a request, so that its answer comes during the end.
    static void QuitOnceARequestIsOnTheWire() {
        Engine::Current().On(FramePhase::End, [] {
            if (platform::Services::Current().Http().Busy()) Engine::Current().Quit();
        });
    }

    /// The parts that the device's store still holds.
    std::vector<std::string> PartsOnTheDevice() const {
        sqlite::Database store(Data() / "store.sqlite", "");
        std::vector<std::string> parts;
        for (const auto& [part, key] : keys_) {
            if (store.Query("SELECT 1 FROM store WHERE key = ?", key).Next()) parts.push_back(part);
        }
        return parts;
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

// The log-out has uploaded the save before it wiped the device: nothing more goes up, also when the game is closed
// while the log-out waits and the quit's own upload waits behind it.
TEST_F(EndOfRunTest, ALogOutUploadsOnceAndNothingAfterTheWipe) {
    struct Case {
        const char* name;
        /// Whether the disk is full from the confirmation on.
        bool isDiskFull;
        /// From the log-out's confirmation on; it ends the run.
        std::function<void()> end;
    };
    const std::vector<Case> cases = {
        {"the log-out is answered, and the game ends", false,
         [this] {
             Play().TapText(Localization::Get("popup_account_logout_confirm"));
             Play().Wait(1);
             ASSERT_TRUE(Play().HasQuit());
         }},
        {"the game is closed while the upload waits for its answer", false,
         [this] {
             QuitOnceARequestIsOnTheWire();
             Play().TapText(Localization::Get("popup_account_logout_confirm"));
             ASSERT_TRUE(Play().WaitUntil([&] { return Play().HasQuit(); }, 1));
         }},
        {"the game is closed while the upload waits for room, which returns during the end", true,
         [this] {
             Play().TapText(Localization::Get("popup_account_logout_confirm"));
             platform::DeviceStore& store = platform::Services::Current().Store();
             Play().Wait(1);
             ASSERT_FALSE(Play().HasQuit());
             store.SetCommitFailedHandler([&store](const platform::CommitFailure&, bool) { store.SetDiskFull(false); });
             Play().Quit();
         }},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.name);
        options_.dataFolder = folder_.Path() / each.name;
        EnterGameAsRegular(Play());
        RememberPartKeys();
        Play().Wait(2);
        const std::map<std::string, int> versions = Versions();
        Play().Tap("Hud/Settings");
        Play().Tap("Setting_Popup/LogOut");
        platform::Services::Current().Store().SetDiskFull(each.isDiskFull);
        each.end();
        Close();
        for (const auto& [part, copy] : Account()) EXPECT_EQ(copy.version, versions.at(part) + 1) << part;
        EXPECT_THAT(PartsOnTheDevice(), IsEmpty());
        Log::TakeErrors();
    }
}

// A purchase delivered while the log-out waits for room is in no upload built before it: the wipe waits for one that
// holds the goods.
TEST_F(EndOfRunTest, APurchaseDeliveredWhileALogOutWaitsReachesTheAccountBeforeTheWipe) {
    constexpr const char* kJewelProduct = "qb2_jewel_1";
    EnterGameAsRegular(Play());
    RememberPartKeys();
    Play().Wait(2);
    const int64_t expected =
        Player().UserData->userDataItem->Jewel + Metadata::ShopIAP.GetInfo_byProductID(kJewelProduct)->reward_jewel;
    Play().Tap("Hud/Settings");
    Play().Tap("Setting_Popup/LogOut");
    platform::DeviceStore& store = platform::Services::Current().Store();
    store.SetDiskFull(true);
    Play().TapText(Localization::Get("popup_account_logout_confirm"));
    Play().Wait(1);
    IAPManager::Instance()->Purchase(kJewelProduct);
    Play().RunFrames();
    Play().Find("StoreSheet/Accept")->GetComponent<Button>()->onClick.Raise();
    Play().RunFrames();
    ASSERT_EQ(Player().UserData->userDataItem->Jewel, expected);
    store.SetDiskFull(false);
    ASSERT_TRUE(Play().WaitUntil([&] { return Play().HasQuit(); }, 10));
    Close();
    EXPECT_EQ(nlohmann::json::parse(Account().at("User").text).at("Jewel"), expected);
    EXPECT_THAT(PartsOnTheDevice(), IsEmpty());
    Log::TakeErrors();
}

// A backend that answers a log-out or an account's deletion late, once the game has been closed, is sent no upload
// after it.
TEST_F(EndOfRunTest, ALogOutOrADeletionAnsweredLateDuringTheEndIsFollowedByNoUpload) {
    struct Case {
        const char* name;
        /// What the backend answers late.
        const char* endpoint;
        /// Up to the confirmation, which is left to the test.
        std::function<void()> ask;
        /// How many uploads it makes itself.
        long uploads;
    };
    const std::vector<Case> cases = {
        {"a log-out", "user/update_save_data",
         [this] {
             Play().Tap("Setting_Popup/LogOut");
             QuitOnceARequestIsOnTheWire();
             Play().TapText(Localization::Get("popup_account_logout_confirm"));
         },
         1},
        {"a deletion", "auth/disable",
         [this] {
             Play().Tap("Setting_Popup/Delete");
             Play().Tap("DeletePopup/Word");
             Play().Type("DELETE");
             QuitOnceARequestIsOnTheWire();
             Play().Tap("DeletePopup/Confirm");
         },
         0},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.name);
        constexpr auto kAnswerDelay = std::chrono::milliseconds(1500);
        ScriptedServer backend([&](const std::string& request) {
            if (request.find(each.endpoint) != std::string::npos) std::this_thread::sleep_for(kAnswerDelay);
            return ScriptedServer::Answer(200, "{}");
        });
        options_.backendUrl = backend.Url();
        options_.dataFolder = folder_.Path() / each.name;
        EnterGameAsRegular(Play());
        RememberPartKeys();
        Play().Wait(2);
        const auto uploads = [&] {
            return std::ranges::count_if(backend.Requests(), [](const std::string& request) {
                return request.find("user/update_save_data") != std::string::npos;
            });
        };
        const auto before = uploads();
        Play().Tap("Hud/Settings");
        each.ask();
        ASSERT_TRUE(Play().WaitUntil([&] { return Play().HasQuit(); }, 1));
        Close();
        EXPECT_EQ(uploads(), before + each.uploads);
        EXPECT_THAT(PartsOnTheDevice(), IsEmpty());
    }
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
