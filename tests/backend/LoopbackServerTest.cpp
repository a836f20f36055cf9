#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <memory>
#include <thread>
#include <vector>

#include "backend/LoopbackServer.h"
#include "tests/support/ReconnectingPeers.h"

namespace backend {
namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

/// Far more than the sockets on both sides hold, as a large save would be.
constexpr std::size_t kLargeAnswerBytes = 32 * 1024 * 1024;
constexpr std::size_t kBodyBytes = 1024 * 1024;
constexpr LoopbackServer::Limits kOneWorker{.workers = 1, .deadline = 5s, .idle = 500ms, .grace = 100ms};
/// With a deadline short enough for a peer that stops reading to be cut within a test's patience.
constexpr LoopbackServer::Limits kShortDeadline{.workers = 1, .deadline = 1s, .idle = 500ms, .grace = 100ms};

/// Bytes that differ along the answer, so that a piece lost, repeated or moved shows.
std::string LargeAnswer() {
    std::string answer(kLargeAnswerBytes, '\0');
    for (std::size_t at = 0; at < answer.size(); ++at) answer[at] = static_cast<char>('a' + at % 7919 % 26);
    return answer;
}

/// A request that ends its connection once answered, with a body of `bodyBytes`.
std::string Request(const std::string& path, std::size_t bodyBytes = 0) {
    return "POST " + path +
           " HTTP/1.1\r\nHost: 127.0.0.1\r\nConnection: close\r\nContent-Length: " + std::to_string(bodyBytes) +
           "\r\n\r\n" + std::string(bodyBytes, 'b');
}

/// A local peer on a socket of its own, which sends and reads at whatever pace a test likes.
class Peer {
public:
    explicit Peer(int port) : socket_(ConnectToLoopback(port)) { EXPECT_GE(socket_, 0); }
    ~Peer() { close(socket_); }
    Peer(const Peer&) = delete;
    Peer& operator=(const Peer&) = delete;

    /// Sends `bytes` in pieces of `piece`, pausing `pause` after each; false once the backend has cut it.
    bool Send(const std::string& bytes, std::size_t piece = SIZE_MAX, std::chrono::milliseconds pause = 0ms) {
        for (std::size_t at = 0; at < bytes.size(); at += piece) {
            const std::size_t size = std::min(piece, bytes.size() - at);
            if (send(socket_, bytes.data() + at, size, MSG_NOSIGNAL) != static_cast<ssize_t>(size)) return false;
            std::this_thread::sleep_for(pause);
        }
        return true;
    }

    /// Reads until the backend closes the connection, `most` bytes have come or `limit` has passed, at most `chunk`
    /// bytes at a time and pausing `pause` after each read, as a slow reader would.
    std::string Read(std::size_t most, std::chrono::milliseconds limit, std::size_t chunk = 64 * 1024,
                     std::chrono::milliseconds pause = 0ms) {
        std::string got;
        std::vector<char> buffer(chunk);
        for (const auto end = Clock::now() + limit; got.size() < most && Clock::now() < end;) {
            pollfd entry{.fd = socket_, .events = POLLIN, .revents = 0};
            if (poll(&entry, 1, 10) <= 0) continue;
            const ssize_t size = recv(socket_, buffer.data(), std::min(chunk, most - got.size()), 0);
            if (size <= 0) break;
            got.append(buffer.data(), static_cast<std::size_t>(size));
            std::this_thread::sleep_for(pause);
        }
        return got;
    }

private:
    int socket_;
};

int Status(const std::string& answer) {
    return answer.starts_with("HTTP/1.1 ") ? std::stoi(answer.substr(9, 3)) : 0;
}

std::size_t BodySize(const std::string& answer) {
    const auto end = answer.find("\r\n\r\n");
    return end == std::string::npos ? 0 : answer.size() - end - 4;
}

std::string BodyOf(const std::string& answer) {
    return answer.substr(answer.size() - BodySize(answer));
}

/// Gives `server` a large answer and a small one, starts it and returns its port.
int StartWithAnswers(LoopbackServer& server) {
    server.Answer("/large", [](const httplib::Request&, httplib::Response& response) {
        response.set_content(LargeAnswer(), "text/plain");
    });
    server.Answer("/small", [](const httplib::Request& request, httplib::Response& response) {
        response.set_content(std::to_string(request.body.size()), "text/plain");
    });
    return server.Start();
}

/// A server with a large answer and a small one.
class LoopbackServerTest : public testing::Test {
protected:
    explicit LoopbackServerTest(LoopbackServer::Limits limits = kOneWorker) : limits(limits), server(limits) {
        port = StartWithAnswers(server);
    }

    /// What the server answers `peer` within the deadline.
    std::string AnswerTo(Peer& peer) { return peer.Read(SIZE_MAX, limits.deadline); }

    const LoopbackServer::Limits limits;
    LoopbackServer server;
    int port = 0;
};

class LoopbackServerSendingTest : public LoopbackServerTest {
protected:
    LoopbackServerSendingTest() : LoopbackServerTest(kShortDeadline) {}
};

TEST_F(LoopbackServerTest, AnAnswerOnItsWayIsNeverCutForANewcomer) {
    Peer reader(port);
    reader.Send(Request("/large"));
    std::string answer = reader.Read(kBodyBytes, 2s);
    ASSERT_EQ(Status(answer), 200);

    Peer newcomer(port);
    newcomer.Send(Request("/small"));
    answer += reader.Read(SIZE_MAX, 4s, 256 * 1024, 2ms);
    EXPECT_EQ(BodySize(answer), kLargeAnswerBytes);
    EXPECT_EQ(Status(AnswerTo(newcomer)), 200);
}

// However the request arrives, a newcomer that comes meanwhile waits for its answer to leave.
TEST_F(LoopbackServerTest, ARequestOnItsWayIsNeverCutForANewcomer) {
    struct Case {
        const char* name;
        std::size_t bodyBytes;
        std::size_t piece;
        std::chrono::milliseconds pause;
    };
    const std::vector<Case> cases = {
        {"in halves", kBodyBytes, SIZE_MAX, 0ms},
        {"byte by byte", 0, 1, 2ms},
        {"in pieces", kBodyBytes, kBodyBytes / 16, 15ms},
    };
    for (const Case& at : cases) {
        const std::string request = Request("/small", at.bodyBytes);
        const std::size_t first = std::min(at.piece, request.size() / 2);
        Peer peer(port);
        peer.Send(request.substr(0, first));
        std::this_thread::sleep_for(20ms);
        Peer newcomer(port);
        newcomer.Send(Request("/small"));
        EXPECT_TRUE(peer.Send(request.substr(first), at.piece, at.pause)) << at.name;
        const std::string answer = AnswerTo(peer);
        EXPECT_EQ(Status(answer), 200) << at.name;
        EXPECT_TRUE(answer.ends_with("\r\n\r\n" + std::to_string(at.bodyBytes))) << at.name;
        EXPECT_EQ(Status(AnswerTo(newcomer)), 200) << at.name;
    }
}

// A peer that holds the worker without a request, or with one that has stalled, makes way for a newcomer long before
// its deadline; with nobody waiting, a slow request is answered.
TEST_F(LoopbackServerTest, APeerThatHoldsTheWorkerMakesWayForANewcomer) {
    const std::string request = Request("/small", kBodyBytes);
    for (const std::size_t sent : {std::size_t(0), std::size_t(5), request.size() / 2}) {
        Peer holder(port);
        holder.Send(request.substr(0, sent));
        std::this_thread::sleep_for(100ms);
        Peer newcomer(port);
        newcomer.Send(Request("/small"));
        EXPECT_EQ(Status(newcomer.Read(SIZE_MAX, kOneWorker.deadline / 2)), 200) << sent;
        EXPECT_EQ(holder.Read(SIZE_MAX, 1s), "") << sent;
    }

    Peer slow(port);
    slow.Send(request, request.size() / 4, kOneWorker.idle);
    EXPECT_EQ(Status(AnswerTo(slow)), 200);
}

// A peer that stops taking its answer, wherever it stops, frees its worker once the deadline has passed without a byte
// taken, and a newcomer is then answered; so is one whose peer has gone.
TEST(LoopbackServerStuckPeerTest, APeerThatStopsReadingItsAnswerHoldsNoWorkerPastTheDeadline) {
    struct Case {
        const char* name;
        std::size_t workers;
        std::size_t readFirst;
        bool closes;
    };
    const std::vector<Case> cases = {
        {"never reads", 1, 0, false},
        {"reads a little, then stops", 1, kBodyBytes, false},
        {"one on every worker, never reading", 3, 0, false},
        {"closes half-way", 1, kBodyBytes, true},
    };
    for (const Case& at : cases) {
        LoopbackServer::Limits limits = kShortDeadline;
        limits.workers = at.workers;
        LoopbackServer server(limits);
        const int port = StartWithAnswers(server);
        std::vector<std::unique_ptr<Peer>> holders;
        for (std::size_t n = 0; n < at.workers; ++n) {
            auto& holder = holders.emplace_back(std::make_unique<Peer>(port));
            holder->Send(Request("/large"));
            if (at.readFirst > 0) ASSERT_EQ(holder->Read(at.readFirst, 2s).size(), at.readFirst) << at.name;
            if (at.closes) holder.reset();
        }
        // Long enough for the sockets between them to fill up.
        std::this_thread::sleep_for(300ms);

        Peer newcomer(port);
        newcomer.Send(Request("/small"));
        EXPECT_EQ(Status(newcomer.Read(SIZE_MAX, limits.deadline + 2s)), 200) << at.name;
    }
}

// An answer leaves whole, however long it takes, as long as its reader keeps taking it: steadily, or in sips that free
// too little of the socket for it to count as writable for a long while.
TEST_F(LoopbackServerSendingTest, AReaderThatIsSlowButReadsGetsTheWholeAnswer) {
    struct Case {
        const char* name;
        std::size_t slowBytes;
        std::size_t chunk;
    };
    const std::vector<Case> cases = {
        {"steadily", kLargeAnswerBytes, 128 * 1024},
        {"in sips", 2 * kBodyBytes, 8 * 1024},
    };
    for (const Case& at : cases) {
        Peer reader(port);
        const auto start = Clock::now();
        reader.Send(Request("/large"));
        std::string answer = reader.Read(at.slowBytes, 60s, at.chunk, 10ms);
        answer += reader.Read(SIZE_MAX, 10s);
        ASSERT_GT(Clock::now() - start, limits.deadline) << at.name << ": the reader was not slow";
        EXPECT_EQ(Status(answer), 200) << at.name;
        EXPECT_TRUE(BodyOf(answer) == LargeAnswer())
            << at.name << ": " << BodySize(answer) << " bytes of the body came";
    }
}

}  // namespace
}  // namespace backend
