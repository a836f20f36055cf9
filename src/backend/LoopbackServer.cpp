#include "backend/LoopbackServer.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/eventfd.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <stdexcept>

namespace backend {
namespace {

using Clock = std::chrono::steady_clock;

constexpr std::size_t kMostNewcomers = 64;
constexpr int kPauseAfterFailedAccept = 100;
/// How often a request that is slow to arrive asks whether a newcomer needs its worker.
constexpr std::chrono::milliseconds kStalledCheck{100};
/// How often a write that the peer is slow to take is tried again.
constexpr std::chrono::milliseconds kSendRetry{100};

/// Waits until `socket` is ready for `events` or `until` has passed; a cut connection counts as ready.
bool WaitFor(int socket, short events, Clock::time_point until) {
    for (;;) {
        const auto left = std::chrono::ceil<std::chrono::milliseconds>(until - Clock::now()).count();
        if (left <= 0) return false;
        pollfd entry{.fd = socket, .events = events, .revents = 0};
        const int ready = poll(&entry, 1, static_cast<int>(std::min<long long>(left, 1000)));
        if (ready > 0) return true;
        if (ready < 0 && errno != EINTR) return false;
    }
}

/// Whether the peer has sent a byte that nobody has read yet, which begins its next request.
bool HasUnreadByte(int socket) {
    char byte = 0;
    return recv(socket, &byte, 1, MSG_PEEK | MSG_DONTWAIT) > 0;
}

void IpAndPort(const sockaddr_storage& address, std::string& ip, int& port) {
    if (address.ss_family != AF_INET) return;
    const auto& inet = reinterpret_cast<const sockaddr_in&>(address);
    char text[INET_ADDRSTRLEN] = {};
    inet_ntop(AF_INET, &inet.sin_addr, text, sizeof text);
    ip = text;
    port = ntohs(inet.sin_port);
}

[[noreturn]] void ThrowNoPort(const char* step) {
    throw std::runtime_error(std::string("cannot open a loopback port for the local backend: ") + step + ": " +
                             std::strerror(errno));
}

}  // namespace

/// One connection as the server's parser reads it: every read gives up at the request's deadline, and a read of a
/// request that has stalled also once a newcomer needs the worker. A write gives up once the peer has taken none of its
/// bytes for as long as the deadline, so that an answer leaves at whatever pace its reader keeps.
class LoopbackServer::Connection : public httplib::Stream {
public:
    Connection(LoopbackServer& server, int socket) : server_(server), socket_(socket) {}

    void BeginRequest(Clock::time_point now) {
        deadline_ = now + server_.limits_.deadline;
        stalled_ = now + server_.limits_.idle;
    }

    bool is_readable() const override {
        if (WaitFor(socket_, POLLIN, std::min(deadline_, stalled_))) return true;
        for (auto now = Clock::now(); now < deadline_ && !server_.GivesWay(socket_); now = Clock::now()) {
            if (WaitFor(socket_, POLLIN, std::min(deadline_, now + kStalledCheck))) return true;
        }
        return false;
    }
    bool is_writable() const override { return WaitFor(socket_, POLLOUT, Clock::now() + server_.limits_.deadline); }

    ssize_t read(char* data, size_t size) override {
        if (!is_readable()) return -1;
        ssize_t got = 0;
        do got = recv(socket_, data, size, 0);
        while (got < 0 && errno == EINTR);
        return got;
    }

    // Sends as much as the socket takes once it takes any, and the parser comes back for the rest.
    ssize_t write(const char* data, size_t size) override {
        const auto until = Clock::now() + server_.limits_.deadline;
        for (;;) {
            const ssize_t sent = send(socket_, data, size, MSG_NOSIGNAL | MSG_DONTWAIT);
            if (sent >= 0 || (errno != EAGAIN && errno != EWOULDBLOCK && errno != EINTR)) return sent;
            if (Clock::now() >= until) {
                Abandon();
                return -1;
            }
            // The socket reads as writable only once much of its buffer is free, which a slow reader takes long to
            // clear, so the send is tried again every so often whatever it says.
            WaitFor(socket_, POLLOUT, std::min(until, Clock::now() + kSendRetry));
        }
    }

    void get_remote_ip_and_port(std::string& ip, int& port) const override {
        sockaddr_storage address{};
        socklen_t length = sizeof address;
        if (getpeername(socket_, reinterpret_cast<sockaddr*>(&address), &length) == 0) IpAndPort(address, ip, port);
    }

    void get_local_ip_and_port(std::string& ip, int& port) const override {
        sockaddr_storage address{};
        socklen_t length = sizeof address;
        if (getsockname(socket_, reinterpret_cast<sockaddr*>(&address), &length) == 0) IpAndPort(address, ip, port);
    }

    socket_t socket() const override { return socket_; }

private:
    /// Resets the connection as it closes, so that the system drops what the peer never took instead of keeping it
    /// for a peer that may never take it.
    void Abandon() {
        const linger reset{.l_onoff = 1, .l_linger = 0};
        setsockopt(socket_, SOL_SOCKET, SO_LINGER, &reset, sizeof reset);
    }

    LoopbackServer& server_;
    int socket_;
    Clock::time_point deadline_;
    Clock::time_point stalled_;
};

LoopbackServer::LoopbackServer(Limits limits) : limits_(limits) {}

LoopbackServer::~LoopbackServer() {
    Stop();
}

void LoopbackServer::Answer(const std::string& pattern, Handler handler) {
    Post(pattern, std::move(handler));
}

int LoopbackServer::Start() {
    // No SO_REUSEADDR or SO_REUSEPORT: another program must not share the port, and with it the players' tokens.
    listening_ = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (listening_ < 0) ThrowNoPort("socket");
    sockaddr_in address{.sin_family = AF_INET, .sin_port = 0, .sin_addr = {htonl(INADDR_LOOPBACK)}, .sin_zero = {}};
    socklen_t length = sizeof address;
    if (::bind(listening_, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0) ThrowNoPort("bind");
    if (::listen(listening_, SOMAXCONN) != 0) ThrowNoPort("listen");
    if (getsockname(listening_, reinterpret_cast<sockaddr*>(&address), &length) != 0) ThrowNoPort("getsockname");
    wake_ = eventfd(0, EFD_CLOEXEC);
    if (wake_ < 0) ThrowNoPort("eventfd");

    for (std::size_t n = 0; n < limits_.workers; ++n) workers_.emplace_back([this] { Work(); });
    listener_ = std::thread([this] { Listen(); });
    return ntohs(address.sin_port);
}

void LoopbackServer::Stop() {
    {
        const std::lock_guard lock(mutex_);
        stopping_ = true;
        for (auto& [socket, peer] : peers_) Cut(socket, peer);
        for (const int socket : std::exchange(newcomers_, {})) close(socket);
    }
    newcomer_.notify_all();
    if (wake_ >= 0) eventfd_write(wake_, 1);
    if (listener_.joinable()) listener_.join();
    for (std::thread& worker : workers_) worker.join();
    workers_.clear();
    for (int* socket : {&listening_, &wake_}) {
        if (*socket >= 0) close(std::exchange(*socket, -1));
    }
}

void LoopbackServer::Listen() {
    for (;;) {
        pollfd entries[] = {{.fd = listening_, .events = POLLIN, .revents = 0},
                            {.fd = wake_, .events = POLLIN, .revents = 0}};
        if (poll(entries, 2, -1) < 0 && errno != EINTR) return;
        if (entries[1].revents != 0) return;
        if (entries[0].revents == 0) continue;
        const int socket = accept4(listening_, nullptr, nullptr, SOCK_CLOEXEC);
        // Out of descriptors, the pending connection stays pending and the poll would spin.
        if (socket < 0 && errno != EINTR && errno != ECONNABORTED) poll(&entries[1], 1, kPauseAfterFailedAccept);
        if (socket < 0) continue;
        const int on = 1;
        setsockopt(socket, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
        Admit(socket);
    }
}

void LoopbackServer::Admit(int socket) {
    {
        const std::lock_guard lock(mutex_);
        if (stopping_) {
            close(socket);
            return;
        }
        // A flood of connections must not make a later one wait behind all of it.
        if (newcomers_.size() == kMostNewcomers) {
            close(newcomers_.front());
            newcomers_.pop_front();
        }
        newcomers_.push_back(socket);
        MakeRoom();
    }
    newcomer_.notify_one();
}

bool LoopbackServer::NeedsRoom() const {
    const auto leaving =
        static_cast<std::size_t>(std::ranges::count_if(peers_, [](const auto& entry) { return entry.second.cut; }));
    return newcomers_.size() > idleWorkers_ + leaving;
}

void LoopbackServer::MakeRoom() {
    if (!NeedsRoom()) return;
    const auto graceEnded = Clock::now() - limits_.grace;
    auto longest = peers_.end();
    for (auto entry = peers_.begin(); entry != peers_.end(); ++entry) {
        Peer& peer = entry->second;
        if (peer.busy || peer.cut || peer.waitingSince > graceEnded) continue;
        // Its worker may not have seen it yet, but the request has begun; the byte stays unread until the worker has
        // marked the peer busy, so it is safe from here on.
        if (HasUnreadByte(entry->first)) continue;
        if (longest == peers_.end() || peer.waitingSince < longest->second.waitingSince) longest = entry;
    }
    if (longest != peers_.end()) Cut(longest->first, longest->second);
}

bool LoopbackServer::GivesWay(int socket) {
    const std::lock_guard lock(mutex_);
    Peer& peer = peers_.at(socket);
    if (!NeedsRoom() || (!peer.busy && HasUnreadByte(socket))) return false;
    Cut(socket, peer);
    return true;
}

void LoopbackServer::Cut(int socket, Peer& peer) {
    peer.cut = true;
    shutdown(socket, SHUT_RDWR);
}

void LoopbackServer::Work() {
    for (;;) {
        int socket = -1;
        {
            std::unique_lock lock(mutex_);
            ++idleWorkers_;
            newcomer_.wait(lock, [this] { return stopping_ || !newcomers_.empty(); });
            --idleWorkers_;
            if (stopping_) return;
            socket = newcomers_.front();
            newcomers_.pop_front();
            peers_[socket] = {.waitingSince = Clock::now()};
            MakeRoom();
        }
        Connection connection(*this, socket);
        Serve(connection);
        {
            const std::lock_guard lock(mutex_);
            peers_.erase(socket);
        }
        shutdown(socket, SHUT_RDWR);
        close(socket);
    }
}

void LoopbackServer::Serve(Connection& connection) {
    const int socket = connection.socket();
    for (std::size_t served = 0; served < limits_.requestsPerConnection; ++served) {
        if (!AwaitRequest(socket) || !BeginRequest(socket)) return;
        connection.BeginRequest(Clock::now());
        const bool last = served + 1 == limits_.requestsPerConnection || Crowded();
        bool closed = false;
        if (!process_request(connection, last, closed, {}) || closed || last) return;
        EndRequest(socket);
    }
}

bool LoopbackServer::Crowded() {
    const std::lock_guard lock(mutex_);
    return !newcomers_.empty() || stopping_;
}

bool LoopbackServer::AwaitRequest(int socket) {
    const auto since = Clock::now();
    if (WaitFor(socket, POLLIN, since + limits_.grace)) return true;
    return !GivesWay(socket) && WaitFor(socket, POLLIN, since + limits_.idle);
}

bool LoopbackServer::BeginRequest(int socket) {
    const std::lock_guard lock(mutex_);
    Peer& peer = peers_.at(socket);
    if (peer.cut) return false;
    peer.busy = true;
    return true;
}

// A newcomer that came while the answer was on its way may now take this peer's place.
void LoopbackServer::EndRequest(int socket) {
    const std::lock_guard lock(mutex_);
    Peer& peer = peers_.at(socket);
    peer.busy = false;
    peer.waitingSince = Clock::now();
    MakeRoom();
}

}  // namespace backend
