#pragma once

#include <httplib.h>

#include <chrono>
#include <condition_variable>
#include <deque>
#include <map>
#include <mutex>
#include <thread>
#include <vector>

namespace backend {

/// An HTTP server on a free loopback port, which any local user may connect to, so that a peer holds a worker only for
/// as long as it keeps up. A request must arrive whole within a deadline. Its answer leaves as fast as the peer takes
/// it: a peer that takes none of it for as long as the deadline is cut, and one that takes some within each deadline
/// keeps its worker until the answer has left, however long that is. A connection that finds every worker busy takes
/// the place of the one that has waited longest for its next request, once that has had a moment to begin it, and
/// stopping cuts every connection at once. A request has begun once its first byte has arrived, and from then until its
/// answer has left its connection is never cut to make room, unless the request is still arriving after as long as a
/// connection may wait idle and a newcomer needs the worker.
class LoopbackServer : public httplib::Server {
public:
    struct Limits {
        std::size_t workers = 3;
        /// For a request to arrive whole, and for each write of its answer to find the peer taking bytes.
        std::chrono::milliseconds deadline{5000};
        /// How long a connection may wait for its next request, and how long a request may take to arrive while a
        /// newcomer waits for its worker.
        std::chrono::milliseconds idle{1000};
        /// How long a connection has to begin its next request before a newcomer may take its place, so that peers
        /// that come straight back when they are cut cannot cut each newcomer before it has sent a byte.
        std::chrono::milliseconds grace{250};
        std::size_t requestsPerConnection = 1000;
    };

    explicit LoopbackServer(Limits limits);
    ~LoopbackServer() override;
    LoopbackServer(const LoopbackServer&) = delete;
    LoopbackServer& operator=(const LoopbackServer&) = delete;

    /// Routes the POSTs whose path matches `pattern`.
    void Answer(const std::string& pattern, Handler handler);

    /// Starts serving on a free port of 127.0.0.1 and returns it. Throws std::runtime_error when there is none.
    int Start();
    /// Returns once every connection is closed and every thread of the server has ended.
    void Stop();

private:
    using Clock = std::chrono::steady_clock;
    class Connection;
    struct Peer {
        /// Since when it has been waiting for its next request, unless it is busy with one.
        Clock::time_point waitingSince;
        /// From the first byte of a request until its answer has left.
        bool busy = false;
        bool cut = false;
    };

    void Listen();
    void Admit(int socket);
    void Work();
    void Serve(Connection& connection);
    /// Whether a newcomer waits for a worker, so that a connection should make way after its request.
    bool Crowded();
    /// Waits for the first byte of the next request, making way for a newcomer once the grace has passed.
    bool AwaitRequest(int socket);
    /// Marks the peer busy, unless it has been cut since the first byte of its request arrived.
    bool BeginRequest(int socket);
    void EndRequest(int socket);
    /// Whether newcomers outnumber the workers that are free or soon will be.
    bool NeedsRoom() const;
    /// Cuts the peer when a newcomer needs its worker: one that waits for its next request, unless that has begun
    /// meanwhile, or one whose request is still arriving after `Limits::idle`.
    bool GivesWay(int socket);
    /// Each waiting newcomer needs a worker, so while there are more of them than free workers, the idle peer that
    /// has waited longest for its request, beyond the grace, is let go. Asked again whenever a newcomer arrives or is
    /// taken on and whenever an answer has left; a peer whose grace ends while a newcomer waits makes way by itself.
    void MakeRoom();
    void Cut(int socket, Peer& peer);

    const Limits limits_;
    int listening_ = -1;
    int wake_ = -1;
    std::thread listener_;
    std::vector<std::thread> workers_;

    std::mutex mutex_;
    std::condition_variable newcomer_;
    std::deque<int> newcomers_;
    std::map<int, Peer> peers_;
    std::size_t idleWorkers_ = 0;
    bool stopping_ = false;
};

}  // namespace backend
