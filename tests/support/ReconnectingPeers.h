#pragma once

#include <atomic>
#include <chrono>
#include <string>
#include <thread>
#include <vector>

/// A socket connected to `port` of 127.0.0.1, or -1.
int ConnectToLoopback(int port);
/// The port of a URL such as "http://127.0.0.1:8080/api/".
int PortOf(const std::string& url);

/// Local peers that connect, send nothing, and connect again the moment the server cuts them, until they are destroyed
/// or `limit` has passed: the worst neighbours that a server which makes room for newcomers can have.
class ReconnectingPeers {
public:
    ReconnectingPeers(int port, int count, std::chrono::milliseconds limit);
    ~ReconnectingPeers();
    ReconnectingPeers(const ReconnectingPeers&) = delete;
    ReconnectingPeers& operator=(const ReconnectingPeers&) = delete;

    /// How often the server has closed one of them so far.
    int Cuts() const { return cuts_; }

private:
    void Reconnect(int port, std::chrono::milliseconds limit);

    std::atomic<bool> stop_ = false;
    std::atomic<int> cuts_ = 0;
    std::vector<std::thread> threads_;
};
