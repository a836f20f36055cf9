#include "backend/LocalBackend.h"

#include <httplib.h>

#include "backend/ApiError.h"

namespace backend {
namespace {

constexpr const char* kHost = "127.0.0.1";
constexpr std::size_t kWorkerCount = 3;
constexpr std::size_t kRequestsPerConnection = 1000;
constexpr int kIdleConnectionSeconds = 1;
constexpr int kPayloadTooLarge = 413;

void Write(const Reply& reply, httplib::Response& response) {
    response.status = reply.status;
    response.set_content(reply.json, "application/json");
}

/// Turns the library's own refusals, which have no body, into JSON like all the others.
httplib::Server::HandlerResponse ExplainRefusal(const httplib::Request&, httplib::Response& response) {
    if (!response.body.empty()) return httplib::Server::HandlerResponse::Unhandled;
    const char* what = response.status == kPayloadTooLarge ? "the body is too large" : "not a request of this backend";
    Write(Api::Refusal(ApiError::Malformed(what, response.status)), response);
    return httplib::Server::HandlerResponse::Handled;
}

/// The library's size limit looks at Content-Length only, which a chunked or compressed body would get around.
httplib::Server::HandlerResponse RefuseUnmeasuredBody(const httplib::Request& request, httplib::Response& response) {
    const bool measured = request.has_header("Content-Length") && !request.has_header("Transfer-Encoding") &&
                          !request.has_header("Content-Encoding");
    if (measured) return httplib::Server::HandlerResponse::Unhandled;
    Write(Api::Refusal(ApiError::Malformed("the body must be plain and state its length")), response);
    return httplib::Server::HandlerResponse::Handled;
}

}  // namespace

LocalBackend::LocalBackend(Options options) : api_(std::move(options)), server_(std::make_unique<httplib::Server>()) {
    server_->new_task_queue = [] { return new httplib::ThreadPool(kWorkerCount); };
    // The default lets another program share the port, and with it the players' tokens.
    server_->set_socket_options([](socket_t) {});
    server_->set_tcp_nodelay(true);
    server_->set_keep_alive_max_count(kRequestsPerConnection);
    server_->set_keep_alive_timeout(kIdleConnectionSeconds);
    server_->set_payload_max_length(kMaxBodyBytes);
    AddRoutes();

    const int port = server_->bind_to_any_port(kHost);
    if (port < 0) throw std::runtime_error("cannot open a loopback port for the local backend");
    url_ = std::string("http://") + kHost + ":" + std::to_string(port) + "/api/";

    listener_ = std::thread([this] { server_->listen_after_bind(); });
    // A stop that came before the server runs would be lost.
    while (!server_->is_running()) std::this_thread::yield();
}

LocalBackend::~LocalBackend() {
    server_->stop();
    listener_.join();
}

void LocalBackend::AddRoutes() {
    server_->set_pre_routing_handler(RefuseUnmeasuredBody);
    server_->set_error_handler(httplib::Server::HandlerWithResponse(ExplainRefusal));
    server_->Post("/api/([a-z_/]{1,64})", [this](const httplib::Request& request, httplib::Response& response) {
        Write(
            api_.Handle({request.matches[1], request.get_header_value("Authorization"), request.params, request.body}),
            response);
    });
}

}  // namespace backend
