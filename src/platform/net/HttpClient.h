#pragma once

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/Service.h"

namespace platform {

/// Names and values, in order: the fields of a form or the headers of a request.
using Fields = std::vector<std::pair<std::string, std::string>>;

struct HttpRequest {
    std::string url;
    Fields headers;
    std::string body;
    /// For the whole exchange; 0 or less takes a default.
    int timeoutSeconds = 0;
};

struct HttpResponse {
    /// No connection, a time-out or an answer cut short: there is no status and no body.
    bool connectionError = false;
    int status = 0;
    std::string body;
};

/// Posts HTTP requests without ever making a frame wait. Certificates are checked, redirects are not followed, and
/// plain HTTP is accepted for loopback only. The faults Fail and Cancel are a connection error at once; Hang is one
/// when the time-out has passed on the game's clock.
class HttpClient : public Service {
public:
    using Callback = std::function<void(const HttpResponse&)>;

    explicit HttpClient(AnswerQueue& answers);
    ~HttpClient();

    /// True for HTTPS, and for HTTP to this machine.
    static bool IsAcceptableUrl(const std::string& url);
    /// The body of a URL-encoded form.
    static std::string EncodeForm(const Fields& fields);

    /// Nothing leaves before the next `Pump`, that is, before the frame's writes are committed.
    void Send(HttpRequest request, Callback done);
    /// Moves the transfers along, waiting at most `waitMilliseconds` for the network, and queues finished answers.
    void Pump(int waitMilliseconds = 0);
    bool Busy() const;

private:
    struct Transfer;
    struct Transfers;

    void CollectFinished();
    void ExpireHung();

    std::unique_ptr<Transfers> transfers_;
};

}  // namespace platform
