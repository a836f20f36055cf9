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

/// An HTTP server on a free loopback port that no slow peer can hold up, since any local user may connect to it. A
/// request must arrive whole, and its answer leave, within a deadline. A connection that finds every worker busy takes
/// the place of the one that has waited longest for its next request, and stopping cuts every connection at once.
class LoopbackServer : public httplib::Server {
public:
    struct Limits {
        std::size_t workers = 3;
        std::chrono::milliseconds deadline{5000};
        /// How long a connection may wait for its next request.
        std::chrono::milliseconds idle{1000};
        std::size_t requestsPerConnection = 1000;
    };

    explicit LoopbackServer(Limits limits);
    ~LoopbackServer() override;
    LoopbackServer(const LoopbackServer&) = delete;
    LoopbackServer& operator=(const LoopbackServer&) = delete;

    /// Routes the POSTs whose path matches `pattern`. While `handler` runs its connection is never cut.
    void Answer(const std::string& pattern, Handler handler);

    /// Starts serving on a free port of 127.0.0.1 and returns it. Throws std::runtime_error when there is none.
    int Start();
    /// Returns once every connection is closed and every thread of the server has ended.
    void Stop();

private:
    using Clock = std::chrono::steady_clock;
    class Connection;
    struct Peer {
        /// Since when it has been waiting for its next request, unless a handler is answering it.
        Clock::time_point waitingSince;
        bool answering = false;
        bool cut = false;
    };

    void Listen();
    void Admit(int socket);
    void Work();
    void Serve(Connection& connection);
    /// Whether a newcomer waits for a worker, so that a connection should make way after its request.
    bool Crowded();
    /// A connection whose request is being answered is never cut, and the answer must leave within the deadline.
    void SetAnswering(bool answering);
    /// Each waiting newcomer needs a worker, so while there are more of them than free workers, the peer that has
    /// waited longest for its request is let go. Asked again whenever a newcomer arrives or is taken on.
    void MakeRoom();
    void Cut(int socket, Peer& peer);

    static thread_local Connection* serving_;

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
