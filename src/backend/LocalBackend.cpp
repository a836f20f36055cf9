/*
 * Puts Api behind an HTTP server on the loopback address. A request first passes
 * RefuseUnmeasuredBody, then the one route hands it to Api::Handle, and Write copies the reply
 * into the response. What the library refuses by itself goes through ExplainRefusal instead.
 */
#include "backend/LocalBackend.h"

#include "backend/ApiError.h"
#include "backend/LoopbackServer.h"

namespace backend {
namespace {

constexpr const char* kHost = "127.0.0.1";
// The grace must stay shorter than the idle time: both are counted from the start of the wait for
// a request, and a connection gives way to a newcomer only after the grace.
constexpr LoopbackServer::Limits kLimits{
    .workers = 3,
    .deadline = std::chrono::seconds(5),
    .idle = std::chrono::seconds(1),
    .grace = std::chrono::milliseconds(250),
    .requestsPerConnection = 1000,
};
constexpr int kPayloadTooLarge = 413;

void Write(const Reply& reply, httplib::Response& response) {
    response.status = reply.status;
    response.set_content(reply.json, "application/json");
}

/// Turns the library's own refusals, which have no body, into JSON like all the others.
httplib::Server::HandlerResponse ExplainRefusal(const httplib::Request&, httplib::Response& response) {
    // The library also calls this for error replies from Api, which already have a body and must
    // go out unchanged.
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

LocalBackend::LocalBackend(Options options)
    : api_(std::move(options)), server_(std::make_unique<LoopbackServer>(kLimits)) {
    server_->set_payload_max_length(kMaxBodyBytes);
    // Routes and limits are set before Start, because its threads may serve a request at once. The
    // port is known only from its result.
    AddRoutes();
    url_ = std::string("http://") + kHost + ":" + std::to_string(server_->Start()) + "/api/";
}

LocalBackend::~LocalBackend() {
    // Stop joins the workers, whose handler uses api_, so no request is still running when the
    // members are destroyed.
    server_->Stop();
}

void LocalBackend::AddRoutes() {
    server_->set_pre_routing_handler(RefuseUnmeasuredBody);
    server_->set_error_handler(httplib::Server::HandlerWithResponse(ExplainRefusal));
    // The captured part of the path becomes the endpoint: "/api/auth/signin" gives "auth/signin".
    // The braces fill Request in the order of its fields.
    server_->Answer("/api/([a-z_/]{1,64})", [this](const httplib::Request& request, httplib::Response& response) {
        Write(
            api_.Handle({request.matches[1], request.get_header_value("Authorization"), request.params, request.body}),
            response);
    });
}

}  // namespace backend
