#pragma once

#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

/// A loopback server that answers each HTTP request with whatever bytes the test gives it, so that it can be cut
/// off, silent or nonsensical.
class ScriptedServer {
public:
    /// Gets the whole request, headers included. Runs on the server's thread.
    using Script = std::function<std::string(const std::string& request)>;

    /// As an answer: keep the connection open and say nothing.
    static constexpr const char* kSilence = "";

    explicit ScriptedServer(Script script);
    ~ScriptedServer();

    /// A well-formed HTTP answer.
    static std::string Answer(int status, const std::string& body);

    /// The base address, ending in "api/".
    const std::string& Url() const { return url_; }
    std::vector<std::string> Requests() const;

private:
    void Serve();

    Script script_;
    int listener_;
    std::string url_;
    mutable std::mutex mutex_;
    std::vector<std::string> requests_;
    std::thread thread_;
};
