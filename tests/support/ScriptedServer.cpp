/*
 * Runs a small HTTP server on the loopback interface for as long as the object lives. The
 * constructor listens before it starts the thread, so a client may connect as soon as it has the
 * address. The thread takes one connection at a time: it reads a request, records it, asks the
 * script for the answer and sends that. The record is shared with the caller's thread under the
 * mutex. The destructor ends the loop from outside and waits for the thread.
 */
#include "tests/support/ScriptedServer.h"

#include <fmt/format.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <array>
#include <stdexcept>
#include <string_view>

namespace {

// Complete once the blank line after the headers and the stated number of body bytes are there.
// With the blank line found at 100 and a length of 5, that takes 100 + 4 + 5 = 109 bytes.
bool IsComplete(const std::string& request) {
    constexpr std::string_view kHeadersEnd = "\r\n\r\n";
    constexpr std::string_view kLengthHeader = "Content-Length: ";
    const std::size_t headersEnd = request.find(kHeadersEnd);
    if (headersEnd == std::string::npos) return false;
    const std::size_t length = std::stoul(request.substr(request.find(kLengthHeader) + kLengthHeader.size()));
    return request.size() >= headersEnd + kHeadersEnd.size() + length;
}

std::string ReadRequest(int connection) {
    std::string request;
    std::array<char, 4096> buffer;
    // TCP may split a request anywhere, so the whole text is tested again after each read. If the
    // client hangs up or the read fails, the part that came is returned.
    while (!IsComplete(request)) {
        const ssize_t count = read(connection, buffer.data(), buffer.size());
        if (count <= 0) break;
        request.append(buffer.data(), count);
    }
    return request;
}

}  // namespace

ScriptedServer::ScriptedServer(Script script) : script_(std::move(script)), listener_(socket(AF_INET, SOCK_STREAM, 0)) {
    // The port stays zero, so the system picks a free one; `getsockname` then writes it back here
    // for the address.
    sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
    socklen_t size = sizeof address;
    auto* generic = reinterpret_cast<sockaddr*>(&address);
    if (bind(listener_, generic, size) != 0 || listen(listener_, SOMAXCONN) != 0 ||
        getsockname(listener_, generic, &size) != 0) {
        throw std::runtime_error("cannot listen on loopback");
    }
    url_ = fmt::format("http://127.0.0.1:{}/api/", ntohs(address.sin_port));
    thread_ = std::thread(&ScriptedServer::Serve, this);
}

ScriptedServer::~ScriptedServer() {
    // On Linux this wakes a blocked `accept` with an error, which ends `Serve`. The descriptor is
    // closed only after the join, so that its number cannot be reused while the thread still
    // accepts on it.
    shutdown(listener_, SHUT_RDWR);
    thread_.join();
    close(listener_);
}

std::string ScriptedServer::Answer(int status, const std::string& body) {
    return fmt::format("HTTP/1.1 {} X\r\nContent-Length: {}\r\nConnection: close\r\n\r\n{}", status, body.size(), body);
}

std::vector<std::string> ScriptedServer::Requests() const {
    const std::lock_guard lock(mutex_);
    return requests_;
}

void ScriptedServer::Serve() {
    std::vector<int> silent;
    for (int connection; (connection = accept(listener_, nullptr, nullptr)) >= 0;) {
        const std::string request = ReadRequest(connection);
        {
            const std::lock_guard lock(mutex_);
            // Recorded before the answer goes out, so a client that has its answer finds its
            // request in the list. The lock is released before the script runs.
            requests_.push_back(request);
        }
        const std::string answer = script_(request);
        if (answer == kSilence) {
            // Kept open until the server ends, so that the client sees neither data nor a hang-up.
            silent.push_back(connection);
            continue;
        }
        // Without the flag, a client that has already gone would raise SIGPIPE and kill the test
        // process.
        send(connection, answer.data(), answer.size(), MSG_NOSIGNAL);
        close(connection);
    }
    for (const int connection : silent) close(connection);
}
