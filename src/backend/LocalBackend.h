#pragma once

#include <memory>
#include <string>
#include <thread>

#include "backend/Api.h"

namespace httplib {
class Server;
}

namespace backend {

/// The game's backend as an HTTP server on a free loopback port. It serves on threads of its own for as long as the
/// object lives.
class LocalBackend {
public:
    static constexpr std::size_t kMaxBodyBytes = 4 * 1024 * 1024;

    /// Throws std::runtime_error when it cannot open its database or a port.
    explicit LocalBackend(Options options);
    /// Waits for open connections, so clients should close theirs first.
    ~LocalBackend();

    /// The base address, ending in "api/".
    const std::string& Url() const { return url_; }

private:
    void AddRoutes();

    Api api_;
    std::unique_ptr<httplib::Server> server_;
    std::string url_;
    std::thread listener_;
};

}  // namespace backend
