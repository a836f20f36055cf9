/*
 * Keeps a server on the loopback busy with silent connections, one thread per peer. Each thread
 * connects, polls until its socket reports an event, counts that as a cut and connects again.
 */
#include "tests/support/ReconnectingPeers.h"

#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {

using Clock = std::chrono::steady_clock;

constexpr int kMostConnections = 100'000;
// Bounds how long a waiting thread takes to notice the stop flag or the deadline.
constexpr int kPollMilliseconds = 10;

}  // namespace

int ConnectToLoopback(int port) {
    const int peer = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{.sin_family = AF_INET, .sin_port = htons(port), .sin_addr = {htonl(INADDR_LOOPBACK)}};
    if (connect(peer, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0) return peer;
    close(peer);
    return -1;
}

int PortOf(const std::string& url) {
    const auto colon = url.rfind(':');
    return std::stoi(url.substr(colon + 1, url.find('/', colon) - colon - 1));
}

ReconnectingPeers::ReconnectingPeers(int port, int count, std::chrono::milliseconds limit) {
    for (int n = 0; n < count; ++n) threads_.emplace_back([this, port, limit] { Reconnect(port, limit); });
}

ReconnectingPeers::~ReconnectingPeers() {
    stop_ = true;
    for (std::thread& thread : threads_) thread.join();
}

void ReconnectingPeers::Reconnect(int port, std::chrono::milliseconds limit) {
    const auto end = Clock::now() + limit;
    for (int n = 0; n < kMostConnections && !stop_ && Clock::now() < end; ++n) {
        const int peer = ConnectToLoopback(port);
        // A failed connection ends this peer's thread; it is not retried.
        if (peer < 0) return;
        pollfd entry{.fd = peer, .events = POLLIN, .revents = 0};
        bool cut = false;
        while (!cut && !stop_ && Clock::now() < end) cut = poll(&entry, 1, kPollMilliseconds) > 0;
        // Adds 0 when the stop flag or the deadline ended the wait.
        cuts_ += cut;
        close(peer);
    }
}
