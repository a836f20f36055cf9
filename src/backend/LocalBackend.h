#pragma once

#include <memory>
#include <string>

#include "backend/Api.h"

namespace backend {

class LoopbackServer;

/// The game's backend as an HTTP server on a free loopback port. It serves on threads of its own for as long as the
/// object lives, and a peer that is slow to send its request holds up neither the game nor its end.
class LocalBackend {
public:
    static constexpr std::size_t kMaxBodyBytes = 4 * 1024 * 1024;

    /// Throws std::runtime_error when it cannot open its database or a port.
    explicit LocalBackend(Options options);
    /// Cuts the connections that are still open, so that it never waits for a peer.
    ~LocalBackend();

    /// The base address, ending in "api/".
    const std::string& Url() const { return url_; }

private:
    void AddRoutes();

    Api api_;
    std::unique_ptr<LoopbackServer> server_;
    std::string url_;
};

}  // namespace backend
