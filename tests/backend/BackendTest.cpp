#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <thread>

#include "backend/LocalBackend.h"
#include "engine/base/Log.h"
#include "sqlite/Database.h"
#include "tests/platform/ServicesFixture.h"
#include "tests/support/ReconnectingPeers.h"
#include "tests/support/RefusedWrites.h"

namespace backend {
namespace {

namespace fs = std::filesystem;
using Json = nlohmann::json;
using testing::ElementsAre;
using testing::HasSubstr;
using Refusal = std::pair<int, int>;

const Refusal kNone = {200, 0};
const Refusal kUnauthorized = {401, 10001};
const Refusal kUnknownUser = {400, 11003};
const Refusal kStale = {409, 12001};
const Refusal kWriteFault = {503, 10006};

Json Part(const char* key, int version, const char* value = "") {
    return {{"key", key}, {"value", value}, {"version", version}};
}

std::string Body(const std::vector<Json>& parts) {
    return Json{{"datas", parts}}.dump();
}

using namespace std::chrono_literals;

/// A local peer that sends the start of a request and then one byte at a time, each `every`, until the backend
/// closes the connection or `limit` has passed.
class Trickler {
public:
    Trickler(int port, std::chrono::milliseconds every, std::chrono::milliseconds limit)
        : thread_([this, port, every, limit] { cut_ = Trickle(port, every, limit); }) {}
    ~Trickler() { WasCut(); }

    /// Waits for the end: true when the backend closed the connection, false when the peer gave up first.
    bool WasCut() {
        if (thread_.joinable()) thread_.join();
        return cut_;
    }

private:
    static bool Trickle(int port, std::chrono::milliseconds every, std::chrono::milliseconds limit) {
        const int peer = ConnectToLoopback(port);
        if (peer < 0) return false;
        const std::string start = "POST /api/auth/signin HTTP/1.1\r\nHost: 127.0.0.1\r\nX-Slow: ";
        send(peer, start.data(), start.size(), MSG_NOSIGNAL);
        bool cut = false;
        for (const auto end = std::chrono::steady_clock::now() + limit;
             !cut && std::chrono::steady_clock::now() < end;) {
            pollfd entry{.fd = peer, .events = POLLIN, .revents = 0};
            if (poll(&entry, 1, static_cast<int>(every.count())) > 0) {
                char answer[512];
                cut = recv(peer, answer, sizeof answer, 0) <= 0;
            } else {
                cut = send(peer, "x", 1, MSG_NOSIGNAL) < 0;
            }
        }
        close(peer);
        return cut;
    }

    bool cut_ = false;
    std::thread thread_;
};

/// Speaks to the backend over real HTTP, as a signed-in guest.
class BackendTest : public platform::ServicesFixture {
protected:
    BackendTest() {
        SignInAsGuest();
        token = IdToken();
    }

    Refusal Call(const std::string& endpoint, const std::string& body = {}) {
        platform::HttpRequest request{.url = services->BackendUrl() + endpoint, .body = body};
        if (!token.empty()) request.headers.emplace_back("Authorization", "Bearer " + token);
        if (body.starts_with('{')) request.headers.emplace_back("Content-Type", "application/json");
        const auto response = Post(request);
        answer = Json::parse(response.body);
        return {response.status, answer.at("code")};
    }

    int Port() const { return PortOf(services->BackendUrl()); }

    /// Asks each of `endpoints` in turn, giving it 4 s, and expects a 200.
    void ExpectAnswers(const std::vector<std::string>& endpoints) {
        for (const std::string& endpoint : endpoints) {
            platform::HttpRequest request{.url = services->BackendUrl() + endpoint, .timeoutSeconds = 4};
            request.headers.emplace_back("Authorization", "Bearer " + token);
            const auto response = Post(request);
            EXPECT_EQ(response.status, 200) << endpoint << ": " << response.body;
        }
    }

    /// Several peers, more than the backend has workers, each as slow as an attacker likes.
    std::vector<std::unique_ptr<Trickler>> SlowPeers(std::chrono::milliseconds every) {
        std::vector<std::unique_ptr<Trickler>> peers;
        for (int n = 0; n < kSlowPeers; ++n) peers.push_back(std::make_unique<Trickler>(Port(), every, 15s));
        std::this_thread::sleep_for(300ms);
        return peers;
    }

    Json Sync(const std::vector<Json>& known) {
        EXPECT_EQ(Call("user/sync_save_data", Body(known)), kNone);
        return answer.at("datas");
    }

    static constexpr int kSlowPeers = 6;
    static constexpr int kWorkers = 3;
    static constexpr int kRounds = 10;

    std::string token;
    Json answer;
};

TEST_F(BackendTest, AnAccountLivesFromRegisterToDisable) {
    EXPECT_EQ(Call("auth/signin"), kUnknownUser);
    EXPECT_EQ(Call("user/update_save_data", Body({Part("User", 1)})), kUnknownUser);
    EXPECT_EQ(Call("auth/register"), kNone);
    EXPECT_EQ(Call("user/update_save_data", Body({Part("User", 1, "gold")})), kNone);
    EXPECT_EQ(Call("user/change_name", "name=Mr%20Whiskers"), kNone);
    EXPECT_EQ(Call("user/change_picture", "picture=2&picture_frame=3"), kNone);

    Restart();
    EXPECT_EQ(Call("auth/register"), kNone);
    EXPECT_EQ(Call("auth/signin"), kNone);
    Call("user/get_account");
    EXPECT_EQ(answer["account"]["name"], "Mr Whiskers");
    EXPECT_EQ(answer["account"]["picture_frame"], 3);
    EXPECT_EQ(answer["account"]["last_request_time"], "2027-01-04 10:00:00");
    EXPECT_EQ(Sync({Part("User", -1)}).size(), 1u);

    EXPECT_EQ(Call("auth/disable"), kNone);
    EXPECT_EQ(Call("auth/signin"), kUnknownUser);
    Call("auth/register");
    EXPECT_EQ(Sync({Part("User", -1)}).size(), 0u);
}

TEST_F(BackendTest, AMissingForgedOrExpiredTokenIsRefused) {
    const std::string genuine = token;
    for (const std::string& bad :
         {std::string(), std::string("."), "x" + genuine, genuine.substr(0, genuine.size() - 1)}) {
        token = bad;
        EXPECT_EQ(Call("auth/register"), kUnauthorized) << bad;
    }
    token = genuine;
    EXPECT_EQ(Call("auth/register"), kNone);
    clock.Advance(engine::TimeSpan::FromHours(1));
    EXPECT_EQ(Call("auth/signin"), kUnauthorized);
    token = IdToken();
    EXPECT_EQ(Call("auth/signin"), kNone);
}

TEST_F(BackendTest, AnUploadIsStoredWholeOrNotAtAllAndSyncedOnlyWhenNewer) {
    Call("auth/register");
    EXPECT_EQ(Call("user/update_save_data", Body({Part("User", 5, "a"), Part("Board", 5, "b")})), kNone);
    EXPECT_EQ(Call("user/update_save_data", Body({Part("Board", 5, "again")})), kNone);
    EXPECT_EQ(Call("user/update_save_data", Body({Part("User", 9, "lost"), Part("Board", 4, "old")})), kStale);
    EXPECT_EQ(
        Call("user/check_save_data_version", platform::HttpClient::EncodeForm({{"datas", Body({Part("User", 4)})}})),
        kStale);

    EXPECT_EQ(Sync({Part("User", 5), Part("Board", 4), Part("Shop", -1)}), Json::array({Part("Board", 5, "again")}));
}

// The local backend's disk is the player's own, and only room is worth waiting for.
TEST_F(BackendTest, AWriteThatTheSystemRefusesWithRoomToSpareIsToldAsNoLackOfRoom) {
    Call("auth/register");
    EXPECT_EQ(Call("user/update_save_data", Body({Part("Board", 1, "kept")})), kNone);
    const std::filesystem::path file = services->DataPath() / "backend.sqlite";
    bool couldFreeze = true;
    for (const bool isFrozen : {false, true}) {
        SCOPED_TRACE(isFrozen ? "files made immutable" : "a file size limit");
        std::optional<FileSizeLimit> limit;
        std::optional<ImmutableFiles> frozen;
        if (isFrozen) {
            frozen.emplace(std::vector{file, std::filesystem::path(file) += "-wal"});
        } else {
            limit.emplace(0);
        }
        if (frozen && !frozen->Holds()) {
            couldFreeze = false;
            continue;
        }
        EXPECT_EQ(Call("user/update_save_data", Body({Part("Board", 2, "refused")})), kWriteFault);
    }
    engine::Log::TakeErrors();
    EXPECT_EQ(Sync({Part("Board", 0)}), Json::array({Part("Board", 1, "kept")}));
    EXPECT_EQ(Call("user/update_save_data", Body({Part("Board", 2, "taken")})), kNone);
    if (!couldFreeze) GTEST_SKIP() << "this system cannot make files immutable";
}

TEST_F(BackendTest, UsersDoNotSeeEachOthersSaves) {
    Call("auth/register");
    Call("user/update_save_data", Body({Part("User", 5, "mine")}));
    services->Identity().SignInWithProvider(platform::kAppleProviderId, {});
    token = IdToken();
    Call("auth/register");
    EXPECT_EQ(Sync({Part("User", -1)}).size(), 0u);
}

TEST_F(BackendTest, MalformedAndOversizedRequestsGetAJsonError) {
    Call("auth/register");
    const std::vector<std::string> bodies = {
        "",
        "{",
        R"({"datas":7})",
        R"({"datas":[7]})",
        R"({"datas":[{"key":"User","value":"a"}]})",
        R"({"datas":[{"key":"User","value":"a","version":4294967296}]})",
        Body({Part("Mice", 1)}),
        Body({Part("User", 2), Part("User", 1)}),
        Body({Part("User", -1, "a")}),
        R"({"datas":)" + std::string(200'000, '['),
    };
    for (const std::string& body : bodies)
        EXPECT_EQ(Call("user/update_save_data", body), Refusal(400, 10002)) << body.substr(0, 60);
    EXPECT_EQ(Call("user/change_picture", "picture=x&picture_frame=1").first, 400);
    EXPECT_EQ(Call("user/update_save_data", "{" + std::string(LocalBackend::kMaxBodyBytes, ' ')).first, 413);
    EXPECT_EQ(Call("user/purr").first, 404);
    EXPECT_EQ(Call("USER?").first, 404);
    EXPECT_EQ(Sync({Part("User", -1)}).size(), 0u);
}

// Such a version says nothing of how new its part is: the device is told that the part is damaged, and replaces it.
TEST_F(BackendTest, AStoredVersionThatIsNoNumberInRangeIsTakenForDamage) {
    Call("auth/register");
    for (const std::string damaged : {"'abc'", "9223372036854775807", "2147483648", "-5", "4.5"}) {
        EXPECT_EQ(Call("user/update_save_data", Body({Part("User", 5, "user"), Part("Board", 5, "board")})), kNone);
        sqlite::Database(folder.Path() / "backend.sqlite", "")
            .Run("UPDATE saves SET version = " + damaged + " WHERE key = 'Board'");
        EXPECT_EQ(Sync({Part("User", 5), Part("Board", 1000)}), Json::array({Part("Board", -1, "board")})) << damaged;
        EXPECT_EQ(Call("user/update_save_data", Body({Part("Board", 1, "replaced")})), kNone) << damaged;
        EXPECT_EQ(Sync({Part("Board", 0)}), Json::array({Part("Board", 1, "replaced")})) << damaged;
    }
}

// The shapes of a store that would take the backend's reads and refuse its writes at every request.
TEST_F(BackendTest, AStoreMadeOtherwiseIsSetAsideAndOneThatCannotBeWrittenIsRefused) {
    const std::vector<std::vector<std::string>> shapes = {
        {"CREATE TRIGGER refuse BEFORE INSERT ON saves BEGIN SELECT RAISE(ABORT, 'no'); END"},
        {"ALTER TABLE saves RENAME TO kept", "CREATE VIEW saves AS SELECT * FROM kept"},
        {"CREATE TABLE copy (user TEXT, key TEXT, version INTEGER, value TEXT, extra TEXT NOT NULL)",
         "INSERT INTO copy SELECT *, 'x' FROM saves", "DROP TABLE saves", "ALTER TABLE copy RENAME TO saves"},
        // Named as SQLite names its own, as only a tool that writes the schema by hand can.
        {"CREATE TRIGGER x BEFORE INSERT ON saves BEGIN SELECT RAISE(ABORT, 'no'); END", "PRAGMA writable_schema = ON",
         "UPDATE sqlite_schema SET name = 'sqlite_x', sql = replace(sql, ' x ', ' sqlite_x ') WHERE name = 'x'"},
        // SQLite's statistics are kept as SQLite makes them, and only so.
        {"ANALYZE", "PRAGMA writable_schema = ON",
         "UPDATE sqlite_schema SET sql = 'CREATE TABLE sqlite_stat1(tbl,idx,stat NOT NULL)' WHERE name = "
         "'sqlite_stat1'"},
    };
    // A header that forbids writing, or a schema format that SQLite does not know.
    const std::vector<std::pair<std::streamoff, char>> headers = {{18, 3}, {18, '\xff'}, {47, 5}};
    const fs::path file = folder.Path() / "backend.sqlite";
    const auto restartAfter = [&](const std::function<void()>& spoil, const std::string& what) {
        SCOPED_TRACE(what);
        Call("auth/register");
        EXPECT_EQ(Call("user/update_save_data", Body({Part("User", 5, "user")})), kNone);
        services.reset();
        spoil();
        Restart();
        EXPECT_THAT(engine::Log::TakeErrors(), ElementsAre(HasSubstr("have been kept as")));
        EXPECT_EQ(Call("auth/signin"), kUnknownUser);
        EXPECT_EQ(Call("auth/register"), kNone);
        EXPECT_EQ(Call("user/update_save_data", Body({Part("User", 1, "again")})), kNone);
        EXPECT_EQ(Sync({Part("User", 0)}), Json::array({Part("User", 1, "again")}));
    };
    for (const auto& shape : shapes) {
        restartAfter(
            [&] {
                sqlite::Database backend(file, "");
                for (const std::string& statement : shape) backend.Run(statement);
            },
            shape.front());
    }
    for (const auto& [at, value] : headers) {
        restartAfter([&] { std::fstream(file, std::ios::binary | std::ios::in | std::ios::out).seekp(at).put(value); },
                     "header byte " + std::to_string(at));
    }

    services.reset();
    const ReadOnlyFile readOnly(file);
    if (!readOnly.IsReadOnly()) GTEST_SKIP() << "this file system lets the superuser write to any file";
    EXPECT_THAT([&] { Restart(); }, testing::ThrowsMessage<std::runtime_error>(
                                        testing::HasSubstr("cannot write to " + file.string() + ": it is read-only")));
}

TEST_F(BackendTest, PeersThatSendSlowlyAreCutAndKeepNoRequestWaiting) {
    const auto peers = SlowPeers(200ms);
    ExpectAnswers({"auth/register", "auth/signin", "user/get_account"});
    for (const auto& peer : peers) EXPECT_TRUE(peer->WasCut()) << "before it had finished its request";
}

TEST_F(BackendTest, PeersThatReconnectTheMomentTheyAreCutStopNoRequest) {
    const ReconnectingPeers peers(Port(), kWorkers, 30s);
    std::this_thread::sleep_for(300ms);
    for (int round = 0; round < kRounds; ++round) ExpectAnswers({"auth/register", "auth/signin", "user/get_account"});
    EXPECT_GT(peers.Cuts(), 0);
}

TEST_F(BackendTest, TheBackendEndsAtOnceWhateverIsStillConnected) {
    const auto peers = SlowPeers(100ms);
    const auto start = std::chrono::steady_clock::now();
    services.reset();
    // Well within the time that a request is given to arrive: the backend does not wait for its peers.
    EXPECT_LT(std::chrono::steady_clock::now() - start, 2s);
    for (const auto& peer : peers) EXPECT_TRUE(peer->WasCut());
}

TEST_F(BackendTest, TheOtherEndpointsAnswerWithTheirModels) {
    Call("auth/register");
    const std::vector<std::pair<std::string, std::string>> members = {
        {"auth/get_live_version", "/version"},
        {"auth/get_server_time", "/data/time"},
        {"user/refresh_energy", "/data/infinte_time_remain_sec"},
        {"user/get_metadata", "/metadata/data"},
        {"purchase/get_purchased_items", "/datas"},
    };
    for (const auto& [endpoint, member] : members) {
        EXPECT_EQ(Call(endpoint, "key=ads_daily_reset&version=0"), kNone) << endpoint;
        EXPECT_TRUE(answer.contains(Json::json_pointer(member))) << endpoint;
    }
    EXPECT_EQ(Call("purchase/take_purchased_item", "purchased_item_id=1").first, 404);
}

TEST_F(BackendTest, TheDrawGivesNoPrizeAndNoFileKeepsAPhoneNumberOrToken) {
    Call("auth/register");
    EXPECT_EQ(Call("real_reward/draw_real_reward"), kNone);
    EXPECT_EQ(answer["data"]["draw_id"], "");
    EXPECT_EQ(Call("real_reward/create_real_reward_data", "draw_id=1&send_hp=01055501234").first, 404);

    for (const auto& file : std::filesystem::directory_iterator(folder.Path())) {
        std::ifstream stream(file.path(), std::ios::binary);
        const std::string bytes(std::istreambuf_iterator<char>(stream), {});
        EXPECT_EQ(bytes.find("01055501234"), std::string::npos) << file;
        EXPECT_EQ(bytes.find(token), std::string::npos) << file;
    }
}

}  // namespace
}  // namespace backend
