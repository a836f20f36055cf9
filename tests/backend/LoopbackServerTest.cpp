#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <thread>

#include "backend/LoopbackServer.h"
#include "tests/support/ReconnectingPeers.h"

namespace backend {
namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

constexpr std::size_t kLargeAnswerBytes = 32 * 1024 * 1024;
constexpr std::size_t kBodyBytes = 1024 * 1024;
constexpr LoopbackServer::Limits kOneWorker{.workers = 1, .deadline = 5s, .idle = 500ms, .grace = 100ms};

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

/// A server with a large answer and a small one.
class LoopbackServerTest : public testing::Test {
protected:
    LoopbackServerTest() {
        server.Answer("/large", [](const httplib::Request&, httplib::Response& response) {
            response.set_content(std::string(kLargeAnswerBytes, 'm'), "text/plain");
        });
        server.Answer("/small", [](const httplib::Request& request, httplib::Response& response) {
            response.set_content(std::to_string(request.body.size()), "text/plain");
        });
        port = server.Start();
    }

    /// What the server answers `peer` within the deadline.
    std::string AnswerTo(Peer& peer) { return peer.Read(SIZE_MAX, kOneWorker.deadline); }

    LoopbackServer server{kOneWorker};
    int port = 0;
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

}  // namespace
}  // namespace backend
