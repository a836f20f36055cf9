#include <nlohmann/json.hpp>

#include "engine/input/Input.h"
#include "engine/ui/controls/Button.h"
#include "game/data/GameDefine.h"
#include "game/data/Metadata.h"
#include "game/online/IAPManager.h"
#include "game/online/ServerMetadata.h"
#include "game/player/save/SaveCodec.h"
#include "sqlite/Database.h"
#include "tests/game/online/OnlineTest.h"

namespace game {
namespace {

using namespace testing;
using ErrorAction = ServerErrorOKActionType;
using Refusal = std::pair<int, int>;

constexpr const char* kDraw = "real_reward/draw_real_reward";

/// In the game, against a backend that the test scripts.
class RequestQueueTest : public OnlineTest {
protected:
    RequestQueueTest() {
        options_.backendUrl = backend.Url();
        EnterGameAsRegular(Play());
        Play().Wait(1);
    }
    ~RequestQueueTest() override { EXPECT_THAT(Log::TakeErrors(), Each(StartsWith("not success"))); }

    /// A request under test, and one behind it in the queue, given `seconds` to go.
    void AskTwice(double seconds = 1) {
        heard.clear();
        Server().Server_DrawRealReward(
            [this](const auto&) { heard.push_back("success"); },
            [this](int httpCode, int errorCode) { heard.push_back(fmt::format("{}/{}", httpCode, errorCode)); },
            [this] { heard.push_back("aborted"); });
        Server().GetServerTime([this](const auto&) { heard.push_back("next"); }, {});
        Play().Wait(seconds);
    }

    void RefuseWith(ServerErrorPopupType popup, ErrorAction action) {
        ServerErrorCodeInfo::Info row;
        row.error_code = 7;
        row.popup_type = popup;
        row.popup_desc = "server_error_internal";
        row.ok_button_text = "button_confirm";
        row.default_action = row.ok_action = action;
        Metadata::ServerErrorCode.infos.Set(499, {row});
        backend.Refuse(kDraw, 499, 7);
    }

    static int BoardVersion() { return Player().DataVersion->GetDateVersion(ServerSaveType::Board); }

    /// The bodies of the uploads that have reached the backend, once nothing is on its way.
    std::vector<nlohmann::json> Uploads() const {
        Services().WaitWhileBusy();
        return ArrivedUploads();
    }
    /// The same, without moving the network along.
    std::vector<nlohmann::json> ArrivedUploads() const {
        std::vector<nlohmann::json> bodies;
        for (const std::string& request : backend.RequestsTo("user/update_save_data"))
            bodies.push_back(nlohmann::json::parse(request.substr(request.find("\r\n\r\n") + 4)));
        return bodies;
    }
    static std::vector<std::string> PartsOf(const nlohmann::json& upload) {
        std::vector<std::string> keys;
        for (const auto& part : upload.at("datas")) keys.push_back(part.at("key"));
        return keys;
    }
    /// A key in every frame, as a player who does not stop.
    void KeepPressing(double seconds) {
        for (int64_t frame = std::llround(seconds * Driver::kFramesPerSecond); frame > 0; --frame) {
            Input::FeedKey("F1");
            Play().RunFrames();
        }
    }

    FakeBackend backend;
    std::vector<std::string> heard;
};

TEST_F(RequestQueueTest, OnlyTheHttpStatusDecidesAndNoAnswerBlocksTheQueue) {
    const std::vector<std::pair<std::string, std::vector<std::string>>> cases = {
        {ScriptedServer::Answer(200, R"({"status":"error","code":5})"), {"success", "next"}},
        {ScriptedServer::Answer(201, R"({"data":null})"), {"success", "next"}},
        {ScriptedServer::Answer(202, R"({"status":"success"})"), {"aborted", "202/0", "next"}},
        {ScriptedServer::Answer(400, R"({"code":14001})"), {"aborted", "400/14001", "next"}},
        {ScriptedServer::Answer(200, ""), {"aborted", "next"}},
    };
    for (const auto& [bytes, expected] : cases) {
        backend.Answer(kDraw, bytes);
        AskTwice();
        EXPECT_EQ(heard, expected) << bytes;
    }
    Log::TakeErrors();
    backend.Answer(kDraw, ScriptedServer::Answer(200, "meow"));
    AskTwice();
    EXPECT_THAT(heard, ElementsAre("aborted", "next"));
    EXPECT_THAT(Log::TakeErrors(), ElementsAre(StartsWith("Error >> ")));
}

// A connection error is sent again after 0.5 s, then 1 s, then 2 s.
TEST_F(RequestQueueTest, AfterGrowingPausesGivingUpRaisesEveryVersionWithoutAPopup) {
    const int version = BoardVersion();
    backend.Answer(kDraw, "no HTTP");
    AskTwice();
    double waited = 1;
    const std::size_t all = 1 + GameDefine::connection_error_retry_count_max;
    const std::vector<std::pair<double, std::size_t>> sentBy = {{1, 2},   {1.4, 2},   {1.7, 3},
                                                                {3.4, 3}, {3.8, all}, {5, all}};
    for (const auto& [seconds, attempts] : sentBy) {
        Play().Wait(seconds - std::exchange(waited, seconds));
        EXPECT_EQ(backend.RequestsTo(kDraw).size(), attempts) << seconds;
    }
    EXPECT_THAT(heard, ElementsAre("aborted", "next"));
    EXPECT_EQ(BoardVersion(), version + 1);
    EXPECT_FALSE(Play().Find("Common_Popup"));
}

// No frame follows the one that quits, and the game's end waits by the wall clock: a re-send that was pausing goes at
// once, and so does each one after it, before the queue carries on.
TEST_F(RequestQueueTest, AtTheQuitAConnectionErrorIsSentAgainAtOnceAndGivenUp) {
    backend.Answer(kDraw, "no HTTP");
    AskTwice(0.25);
    ASSERT_THAT(backend.RequestsTo(kDraw), SizeIs(1));
    Play().Quit();
    Close();
    EXPECT_THAT(backend.RequestsTo(kDraw), SizeIs(1 + GameDefine::connection_error_retry_count_max));
    EXPECT_THAT(heard, ElementsAre("aborted", "next"));
}

TEST_F(RequestQueueTest, APopupHoldsTheQueueAndTheLastRetryQuits) {
    const int version = BoardVersion();
    backend.Refuse(kDraw, 400, 10004);
    AskTwice();
    EXPECT_THAT(heard, ElementsAre("400/10004"));
    EXPECT_EQ(BoardVersion(), version + 1);
    for (int retry = 1; retry <= GameDefine::server_api_recall_limit; ++retry) {
        TapKey("server_error_button_retry");
        EXPECT_EQ(Quits(1), retry == GameDefine::server_api_recall_limit);
    }
    EXPECT_THAT(heard, Not(Contains("next")));
}

// The local backend's disk is the player's own. Room may come, so a request waits for it at the head of the queue; a
// disk that refuses writes for another reason may never take them, so the queue goes on and the device keeps the save.
TEST_F(RequestQueueTest, AFullDiskHoldsTheQueueAndADiskThatRefusesWritesDropsTheRequest) {
    struct Case {
        Refusal refusal;
        const char* text;
        std::vector<std::string> heard;
        bool isHeld;
    };
    const std::vector<Case> cases = {
        {{507, 10005}, "popup_save_failed_desc", {"507/10005"}, true},
        {{503, 10006}, "popup_save_refused_desc", {"aborted", "503/10006", "next"}, false},
    };
    for (const auto& [refusal, text, expected, isHeld] : cases) {
        SCOPED_TRACE(text);
        const int version = BoardVersion();
        const size_t sent = backend.RequestsTo(kDraw).size();
        backend.Refuse(kDraw, refusal.first, refusal.second);
        AskTwice();
        EXPECT_EQ(heard, expected);
        EXPECT_TRUE(Tells(text));
        EXPECT_EQ(BoardVersion(), isHeld ? version : version + 1) << "the next upload sends the device's save";
        TapKey("button_confirm");
        Play().Wait(6);
        EXPECT_EQ(backend.RequestsTo(kDraw).size() > sent + 1, isHeld) << "sent again only while room may come";

        backend.Agree(kDraw);
        Play().Wait(6);
        EXPECT_EQ(heard.back(), "next");
        EXPECT_THAT(Log::TakeErrors(), ElementsAre(StartsWith("not success"))) << "logged once";
    }
}

TEST_F(RequestQueueTest, ATokenThatIsNeverAcceptedIsRefreshedOnlyUpToTheLimit) {
    backend.Refuse(kDraw, 401, 10001);
    AskTwice();
    EXPECT_THAT(backend.RequestsTo(kDraw), SizeIs(GameDefine::server_api_recall_limit));
    EXPECT_THAT(heard, IsSupersetOf({"aborted", "next"}));
}

TEST_F(RequestQueueTest, TheTablesActionsSettleTheHead) {
    using Popup = ServerErrorPopupType;
    RefuseWith(Popup::None, static_cast<ErrorAction>(99));
    AskTwice();
    EXPECT_THAT(heard, ElementsAre("aborted", "499/7", "next"));

    RefuseWith(static_cast<Popup>(9), ErrorAction::Retry);
    AskTwice();
    EXPECT_THAT(heard, ElementsAre("aborted", "499/7", "next"));

    RefuseWith(Popup::None, ErrorAction::ShowMarket);
    AskTwice();
    EXPECT_THAT(heard, ElementsAre("aborted", "499/7"));
    EXPECT_THAT(Services().Links().Opened(), ElementsAre(GameDefine::market_url_scheme_google_play));

    RefuseWith(Popup::ConfirmAndCancel, ErrorAction::AppQuit);
    AskTwice();
    TapKey("button_cancel");
    EXPECT_FALSE(Quits(1));
    EXPECT_THAT(heard, ElementsAre("499/7", "aborted", "next"));

    RefuseWith(Popup::None, ErrorAction::LogOut);
    AskTwice();
    EXPECT_TRUE(Play().HasQuit());
    EXPECT_THAT(Services().Store().Keys(), IsEmpty());
}

TEST_F(RequestQueueTest, AQueuedUploadCarriesTheStateOfItsOwnMoment) {
    const int version = BoardVersion();
    const std::string board = SaveCodec::Compression(Player().GetSaveData(ServerSaveType::Board));
    Server().ChangePicture(3, 0);
    Player().DataVersion->UpdateDataVersion(ServerSaveType::Board);
    Server().Server_UpdateSaveData({}, {}, {ServerSaveType::Board});
    Player().DataVersion->UpdateDataVersion(ServerSaveType::Board);
    Play().Wait(1);

    EXPECT_THAT(backend.RequestsTo("change_picture"), ElementsAre(EndsWith("picture=3&picture_frame=0")));
    EXPECT_THAT(backend.RequestsTo("update_save_data").back(),
                AllOf(HasSubstr("Authorization: Bearer "), HasSubstr("Client-Version: "), HasSubstr("application/json"),
                      EndsWith(fmt::format(R"({{"datas":[{{"key":"Board","value":"{}","version":{}}}]}})", board,
                                           version + 1))));
}

TEST_F(RequestQueueTest, ARoutineUploadLeavesOnceAfterTheFirstFrameWithoutInputWithAllAskedForMeanwhile) {
    const size_t before = Uploads().size();
    Server().UpdateSaveData({ServerSaveType::Board});
    KeepPressing(0.25);
    Player().UserData->userDataItem->Jewel += 5;
    Player().UserData->SaveLocalData();
    Server().UpdateSaveData({ServerSaveType::User, ServerSaveType::Board});
    KeepPressing(0.25);
    EXPECT_THAT(Uploads(), SizeIs(before));
    // As a timer may change a record between saves: the device would not have it after a kill.
    ++Player().UserData->userDataItem->Jewel;

    Play().RunFrames();
    std::map<std::string, std::string> stored;
    for (const ServerSaveType type : {ServerSaveType::User, ServerSaveType::Board})
        stored[EnumName(type)] = *Services().Store().Find(Player().GetPart(type)->Key());
    EXPECT_NE(stored["User"], Player().GetSaveData(ServerSaveType::User));
    Play().RunFrames(3);
    const std::vector<nlohmann::json> uploads = Uploads();
    ASSERT_THAT(uploads, SizeIs(before + 1));
    EXPECT_THAT(PartsOf(uploads.back()), ElementsAre("User", "Board"));
    for (const auto& part : uploads.back().at("datas")) {
        const std::string key = part.at("key");
        SCOPED_TRACE(key);
        const ServerSaveType type = *std::ranges::find(Player().ServerSaveTypeAllList, key, EnumName<ServerSaveType>);
        EXPECT_EQ(part.at("value"), SaveCodec::Compression(stored[key]));
        EXPECT_EQ(part.at("version"), Player().DataVersion->GetDateVersion(type));
    }
    Play().Wait(2);
    EXPECT_THAT(Uploads(), SizeIs(before + 1));
}

TEST_F(RequestQueueTest, APlayerWhoNeverStopsStillUploadsWithinASecondAndQuittingSendsAtOnce) {
    const size_t before = Uploads().size();
    Server().UpdateSaveData({ServerSaveType::Quest});
    KeepPressing(0.9);
    EXPECT_THAT(Uploads(), SizeIs(before));
    KeepPressing(0.2);
    EXPECT_THAT(Uploads(), SizeIs(before + 1));

    Server().UpdateSaveData({ServerSaveType::Shop});
    KeepPressing(0.1);
    EXPECT_THAT(Uploads(), SizeIs(before + 1));
    Input::FeedKey("F1");
    Play().Quit();
    Close();
    const std::vector<nlohmann::json> uploads = ArrivedUploads();
    ASSERT_THAT(uploads, SizeIs(before + 2));
    EXPECT_THAT(PartsOf(uploads.back()), Contains("Shop"));
}

TEST_F(RequestQueueTest, WhileCommitsFailOneUploadWaitsAndTheNewestTakesItsPlaceWithEveryPart) {
    const size_t before = Uploads().size();
    Services().Store().SetDiskFull(true);
    for (const ServerSaveType type :
         {ServerSaveType::Board, ServerSaveType::User, ServerSaveType::Board, ServerSaveType::Quest}) {
        Server().UpdateSaveData({type});
        Play().Wait(0.5);
    }
    EXPECT_THAT(Uploads(), SizeIs(before));
    EXPECT_THAT(Log::TakeErrors(), Contains(HasSubstr("cannot save")));

    Services().Store().SetDiskFull(false);
    Play().Wait(3);
    const std::vector<nlohmann::json> uploads = Uploads();
    ASSERT_THAT(uploads, SizeIs(before + 1));
    EXPECT_THAT(PartsOf(uploads.back()), UnorderedElementsAre("User", "Board", "Quest"));
    for (const auto& part : uploads.back().at("datas")) {
        const std::string key = part.at("key");
        const ServerSaveType type = *std::ranges::find(Player().ServerSaveTypeAllList, key, EnumName<ServerSaveType>);
        EXPECT_EQ(part.at("version"), Player().DataVersion->GetDateVersion(type)) << key;
    }
}

// The backend's disk is full, so the head is sent again every few seconds and the rest waits behind it.
TEST_F(RequestQueueTest, BehindAHeldUploadOnlyTheNewestWaitsAndOneWithACallbackKeepsItsPlace) {
    backend.Refuse("user/update_save_data", 507, 10005);
    const size_t before = Uploads().size();
    const auto upload = [&](ServerSaveType type) {
        Server().UpdateSaveData({type});
        Play().Wait(0.5);
    };
    upload(ServerSaveType::Board);
    ASSERT_THAT(Uploads(), SizeIs(before + 1));
    upload(ServerSaveType::User);
    upload(ServerSaveType::Quest);
    Server().Server_UpdateSaveData([this](const BaseResponse&) { heard.push_back("success"); }, {},
                                   {ServerSaveType::Shop});
    upload(ServerSaveType::Board);
    upload(ServerSaveType::User);
    backend.Agree("user/update_save_data");
    Play().Wait(6);

    const std::vector<nlohmann::json> uploads = Uploads();
    ASSERT_THAT(uploads, SizeIs(before + 5));
    std::vector<std::vector<std::string>> parts;
    for (size_t i = before; i < uploads.size(); ++i) parts.push_back(PartsOf(uploads[i]));
    EXPECT_THAT(parts,
                ElementsAre(ElementsAre("Board"), ElementsAre("Board"), UnorderedElementsAre("Board", "User", "Quest"),
                            ElementsAre("Shop"), UnorderedElementsAre("Board", "User", "Quest")));
    EXPECT_THAT(heard, ElementsAre("success"));
}

TEST_F(RequestQueueTest, AnUploadWithACallbackOfItsOwnSendsTheWaitingRoutineOneFirst) {
    const size_t before = Uploads().size();
    Server().UpdateSaveData({ServerSaveType::Board});
    KeepPressing(0.1);
    EXPECT_THAT(Uploads(), SizeIs(before));

    Server().Server_UpdateSaveData([this](const BaseResponse&) { heard.push_back("success"); }, {},
                                   {ServerSaveType::User});
    KeepPressing(0.1);
    const std::vector<nlohmann::json> uploads = Uploads();
    ASSERT_THAT(uploads, SizeIs(before + 2));
    EXPECT_THAT(PartsOf(uploads[before]), ElementsAre("Board"));
    EXPECT_THAT(PartsOf(uploads[before + 1]), ElementsAre("User"));
    EXPECT_THAT(heard, ElementsAre("success"));
    KeepPressing(1.5);
    EXPECT_THAT(Uploads(), SizeIs(before + 2));
}

TEST_F(RequestQueueTest, OnlyTheTextZeroSwitchesTheDailyAdResetOff) {
    EXPECT_TRUE(ServerMetadata::ShouldUseDailyAdsReset);
    backend.Answer("get_metadata", ScriptedServer::Answer(200, R"({"metadata":{"data":"0"}})"));
    ServerMetadata::Init();
    Play().Wait(1);
    EXPECT_FALSE(ServerMetadata::ShouldUseDailyAdsReset);
}

// The popup of the backend's disk says what the disk does now, and the retries of a full disk leave what the player
// opened since on top.
TEST_F(RequestQueueTest, TheBackendsDiskIsToldAsItIsNowAndItsRetriesCoverNothingThatThePlayerOpened) {
    backend.Refuse("user/update_save_data", 507, 10005);
    Server().UpdateSaveData({ServerSaveType::Board});
    ASSERT_TRUE(Tells("popup_save_failed_desc"));
    Input::FeedKey("Escape");
    ASSERT_TRUE(Tells("popup_exit_desc"));
    // Two retries, five seconds apart.
    Play().Wait(11);
    EXPECT_TRUE(IsOnTop("popup_exit_desc")) << Play().DescribeUi();
    EXPECT_TRUE(Play().Shows(Localization::Get("popup_save_failed_desc", false)));

    backend.Refuse("user/update_save_data", 503, 10006);
    ASSERT_TRUE(Tells("popup_save_refused_desc", 6)) << Play().DescribeUi();
    Play().Wait(0.5);
    EXPECT_TRUE(IsOnTop("popup_save_refused_desc"));
    EXPECT_FALSE(Play().Shows(Localization::Get("popup_save_failed_desc", false))) << "free some space";
    TapKey("button_confirm");
    Play().Wait(0.5);
    EXPECT_TRUE(IsOnTop("popup_exit_desc")) << Play().DescribeUi();
}

// A refused upload ends a sign-out at once, signed in; nothing says that the sign-out waits.
TEST_F(RequestQueueTest, ASignOutWhoseUploadTheDiskRefusesQuitsSignedInWithoutSayingThatItWaits) {
    backend.Refuse("user/update_save_data", 503, 10006);
    Play().Tap("Hud/Settings");
    Play().Tap("Setting_Popup/LogOut");
    Play().Wait(1);
    TapKey("popup_account_logout_confirm");
    bool toldWaiting = false;
    ASSERT_TRUE(Play().WaitUntil(
        [&] {
            toldWaiting = toldWaiting || Play().Shows(Localization::Get("popup_account_logout_waits_title", false));
            return Play().HasQuit();
        },
        5));
    EXPECT_FALSE(toldWaiting);
    EXPECT_TRUE(Play().Store("UserData"));
    EXPECT_TRUE(Services().Identity().CurrentUser());
}

/// As the program ends: after the quitting frame only the game's end runs, and the local backend is the account.
class LastUploadTest : public OnlineTest {
protected:
    /// Plays an action, runs `meanwhile`, quits at once and ends the run. Returns the device's versions at the quit.
    std::map<std::string, int> QuitRightAfterAnAction(const std::function<void()>& meanwhile = {}) {
        EnterGameAsRegular(Play());
        Play().Wait(2);
        Player().UserData->AddJewel(5);
        Player().SaveAllData(true);
        if (meanwhile) meanwhile();
        Input::FeedKey("F1");
        Play().Quit();
        std::map<std::string, int> device;
        for (const ServerSaveType type : Player().ServerSaveTypeAllList) {
            device[std::string(EnumName(type))] = Player().DataVersion->GetDateVersion(type);
            storeKeys_[std::string(EnumName(type))] = Player().GetPart(type)->Key();
        }
        Close();
        return device;
    }
    std::map<std::string, int> AccountVersions() const {
        std::map<std::string, int> account;
        sqlite::Database backend(options_.dataFolder / "backend.sqlite", "");
        for (auto row = backend.Query("SELECT key, version FROM saves"); row.Next();) account[row.Text(0)] = row.Int(1);
        return account;
    }
    /// Each uploaded part's text on the device's disk, by the part's name, once the run has ended.
    std::map<std::string, std::string> DeviceTexts() const {
        std::map<std::string, std::string> device;
        sqlite::Database store(options_.dataFolder / "store.sqlite", "");
        for (const auto& [part, key] : storeKeys_) {
            auto row = store.Query("SELECT value FROM store WHERE key = ?", key);
            device[part] = row.Next() ? row.Text(0) : "(none)";
        }
        return device;
    }
    std::map<std::string, std::string> AccountTexts() const {
        std::map<std::string, std::string> account;
        sqlite::Database backend(options_.dataFolder / "backend.sqlite", "");
        for (auto row = backend.Query("SELECT key, value FROM saves"); row.Next();)
            account[row.Text(0)] = SaveCodec::DeCompression(row.Text(1));
        return account;
    }
    /// Each part's text in the last upload that carried it.
    static std::map<std::string, std::string> SentTexts(const FakeBackend& backend) {
        std::map<std::string, std::string> sent;
        for (const std::string& request : backend.RequestsTo("user/update_save_data")) {
            const auto body = nlohmann::json::parse(request.substr(request.find("\r\n\r\n") + 4));
            for (const auto& part : body.at("datas")) sent[part.at("key")] = SaveCodec::DeCompression(part.at("value"));
        }
        return sent;
    }
    /// The parts whose text in the account is not the one on the device's disk, each with where the two part.
    std::vector<std::string> PartsThatDiffer() const { return PartsThatDiffer(AccountTexts()); }
    std::vector<std::string> PartsThatDiffer(const std::map<std::string, std::string>& account) const {
        std::vector<std::string> differ;
        for (const auto& [part, text] : DeviceTexts()) {
            const auto found = account.find(part);
            const std::string other = found == account.end() ? "(none)" : found->second;
            if (other == text) continue;
            const size_t at = std::ranges::mismatch(text, other).in1 - text.begin();
            differ.push_back(fmt::format("{} from {}: device \"{:.80}\", account \"{:.80}\"", part, at, text.substr(at),
                                         other.substr(std::min(at, other.size()))));
        }
        return differ;
    }
    int64_t JewelsOnTheDisk() const { return nlohmann::json::parse(DeviceTexts().at("User")).at("Jewel"); }

    /// Makes the store's commits fail; with `roomAsHeard`, the disk has room again as soon as a failure is heard.
    void FillTheDisk(bool roomAsHeard) {
        platform::DeviceStore& store = Services().Store();
        store.SetDiskFull(true);
        if (roomAsHeard)
            store.SetCommitFailedHandler([&store](const platform::CommitFailure&, bool) { store.SetDiskFull(false); });
    }

    /// The store's key of each uploaded part, by the part's name, taken at the quit.
    std::map<std::string, std::string> storeKeys_;
};

TEST_F(LastUploadTest, AQuitRightAfterAnActionLeavesTheAccountWithEveryPartsLastVersion) {
    const std::map<std::string, int> device = QuitRightAfterAnAction();
    EXPECT_EQ(AccountVersions(), device);
}

// The disk has room again for the quit, whose frame hears that the commit before failed.
TEST_F(LastUploadTest, AQuitThatHearsOfAFailedCommitStillSendsTheUploadOnceItHasLanded) {
    const std::map<std::string, int> device = QuitRightAfterAnAction([this] {
        Services().Store().SetDiskFull(true);
        Play().RunFrames();
        Services().Store().SetDiskFull(false);
    });
    EXPECT_EQ(AccountVersions(), device);
    EXPECT_THAT(Log::TakeErrors(), ElementsAre(HasSubstr("cannot save")));
}

// Room comes back just as the quitting frame's own commit is heard to have failed: the game's end has to try again.
TEST_F(LastUploadTest, AQuitWhoseOwnCommitFailsStillLandsEveryPartTextForTextOnceThereIsRoom) {
    const int64_t jewels = [&] {
        int64_t atQuit = 0;
        const std::map<std::string, int> device = QuitRightAfterAnAction([&] {
            atQuit = Jewels();
            FillTheDisk(true);
        });
        EXPECT_EQ(AccountVersions(), device);
        return atQuit;
    }();
    EXPECT_EQ(JewelsOnTheDisk(), jewels);
    EXPECT_THAT(PartsThatDiffer(), IsEmpty());
    EXPECT_THAT(Log::TakeErrors(), ElementsAre(HasSubstr("cannot save")));
}

// The payment is answered in the quitting frame, whose commit fails until the failure is heard: the goods, the mark
// that they were given and the upload all land, and the next start pays nothing again.
TEST_F(LastUploadTest, GoodsDeliveredInTheQuittingFrameReachTheAccountOnce) {
    constexpr const char* kJewelProduct = "qb2_jewel_1";
    int64_t expected = 0;
    QuitRightAfterAnAction([&] {
        expected = Jewels() + Metadata::ShopIAP.GetInfo_byProductID(kJewelProduct)->reward_jewel;
        IAPManager::Instance()->Purchase(kJewelProduct, {}, {});
        Play().RunFrames();
        Play().Find("StoreSheet/Accept")->GetComponent<Button>()->onClick.Raise();
        FillTheDisk(true);
    });
    EXPECT_EQ(JewelsOnTheDisk(), expected);
    EXPECT_THAT(PartsThatDiffer(), IsEmpty());
    EXPECT_THAT(Log::TakeErrors(), ElementsAre(HasSubstr("cannot save")));

    EnterGame(Play());
    Play().Wait(0.5);
    EXPECT_EQ(Jewels(), expected);
    EXPECT_THAT(Services().Purchases().PendingPurchases(), IsEmpty());
}

// A backend that refuses the upload, or never answers it, has still been sent the texts that landed on the device.
TEST_F(LastUploadTest, ABackendThatRefusesOrNeverAnswersIsSentTheDevicesTextsAfterAFailedQuit) {
    const std::vector<std::pair<std::string, std::string>> answers = {
        {"refuses", ScriptedServer::Answer(500, R"({"code":7})")},
        {"has no room", ScriptedServer::Answer(507, R"({"code":10005})")},
        {"never answers", ScriptedServer::kSilence},
    };
    for (const auto& [name, answer] : answers) {
        SCOPED_TRACE(name);
        std::filesystem::remove_all(options_.dataFolder);
        FakeBackend backend;
        options_.backendUrl = backend.Url();
        QuitRightAfterAnAction([&] {
            backend.Answer("user/update_save_data", answer);
            FillTheDisk(true);
        });
        EXPECT_THAT(PartsThatDiffer(SentTexts(backend)), IsEmpty());
        Log::TakeErrors();
    }
}

// Whatever the disk does around the quit, the account ends with what the device's disk holds, and never with more.
TEST_F(LastUploadTest, WhateverTheDiskDoesAtTheQuitTheAccountEndsWithTheDevicesTexts) {
    struct Case {
        const char* name;
        std::function<void()> meanwhile;
        /// Whether the action reaches the disk before the run ends.
        bool lands;
    };
    const std::vector<Case> cases = {
        // The quit's own save writes the time of the last upload, which only an upload at the quit carries.
        {"the commit before the quit fails, and room returns as that is heard",
         [this] {
             FillTheDisk(true);
             Play().RunFrames();
             Player().SaveAllData(true);
         },
         true},
        {"the disk stays full to the end", [this] { FillTheDisk(false); }, false},
        {"an upload leaves in the quitting frame, and another follows it",
         [this] {
             Play().RunFrames();
             Player().UserData->AddJewel(1);
             Player().SaveAllData(true);
         },
         true},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.name);
        std::filesystem::remove_all(options_.dataFolder);
        int64_t atQuit = 0;
        int64_t before = 0;
        QuitRightAfterAnAction([&] {
            before = Jewels();
            each.meanwhile();
            atQuit = Jewels();
        });
        EXPECT_EQ(JewelsOnTheDisk(), each.lands ? atQuit : before - 5);
        EXPECT_THAT(PartsThatDiffer(), IsEmpty());
        Log::TakeErrors();
    }
}

}  // namespace
}  // namespace game
