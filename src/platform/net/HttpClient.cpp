/*
 * Runs POST requests on libcurl's multi interface, driven by the caller's `Pump`. `Send` refuses
 * unacceptable URLs, parks requests under the Hang fault in a separate list, and otherwise adds a
 * `Transfer` that owns everything libcurl points into. `Pump` first expires the parked ones, then
 * moves the network along and turns finished transfers into answers. Whatever goes wrong on the
 * way reaches the callback as `connectionError`.
 */
#include "platform/net/HttpClient.h"

#include <arpa/inet.h>
#include <curl/curl.h>

#include <algorithm>
#include <list>
#include <stdexcept>

#include "engine/base/DateTime.h"

namespace platform {
namespace {

constexpr int kDefaultTimeoutSeconds = 30;
constexpr std::size_t kMaxAnswerBytes = 16 * 1024 * 1024;

// Makes a C cleanup function the deleter of a `unique_ptr`, which does not call it for null.
template <auto Free>
struct FreeWith {
    template <class T>
    void operator()(T* handle) const {
        Free(handle);
    }
};
using CurlText = std::unique_ptr<char, FreeWith<curl_free>>;

/// Read with libcurl's own parser, so that what is checked is what gets contacted.
std::string UrlPart(const std::string& url, CURLUPart part) {
    const std::unique_ptr<CURLU, FreeWith<curl_url_cleanup>> parsed(curl_url());
    char* text = nullptr;
    // A URL that does not parse yields an empty part, which matches no accepted scheme or host.
    if (curl_url_set(parsed.get(), CURLUPART_URL, url.c_str(), 0) != CURLUE_OK) return {};
    if (curl_url_get(parsed.get(), part, &text, 0) != CURLUE_OK) return {};
    // The text is copied into the returned string before the temporary `CurlText` frees it.
    return CurlText(text).get();
}

bool IsLoopback(const std::string& url) {
    const std::string host = UrlPart(url, CURLUPART_HOST);
    in_addr address{};
    if (inet_pton(AF_INET, host.c_str(), &address) == 1)
        return ntohl(address.s_addr) >> IN_CLASSA_NSHIFT == IN_LOOPBACKNET;
    // libcurl returns an IPv6 host with its brackets.
    return host == "localhost" || host == "[::1]";
}

std::string Escape(const std::string& text) {
    return CurlText(curl_easy_escape(nullptr, text.c_str(), static_cast<int>(text.size()))).get();
}

/// Taking less than was offered ends the transfer as a connection error.
std::size_t AppendToAnswer(char* data, std::size_t, std::size_t size, void* destination) {
    std::string& answer = *static_cast<std::string*>(destination);
    if (answer.size() + size > kMaxAnswerBytes) return 0;
    answer.append(data, size);
    return size;
}

}  // namespace

// One request with its libcurl handle. The handle keeps raw pointers to the body, the header list
// and `answer`, so a transfer must stay at its address until it is removed.
struct HttpClient::Transfer {
    Transfer(HttpRequest sent, Callback done) : request(std::move(sent)), done(std::move(done)) {
        if (!handle) throw std::runtime_error("cannot start an HTTP request");
        for (const auto& [name, value] : request.headers) AddHeader(name + ": " + value);
        // Spares large uploads a round trip.
        AddHeader("Expect:");

        Set(CURLOPT_URL, request.url.c_str());
        Set(CURLOPT_HTTPHEADER, headers.get());
        // Setting this option also makes the request a POST. libcurl does not copy the body, and
        // the explicit size lets it contain zero bytes.
        Set(CURLOPT_POSTFIELDS, request.body.data());
        Set(CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request.body.size()));
        Set(CURLOPT_TIMEOUT, static_cast<long>(request.timeoutSeconds));
        // Keeps libcurl from using signals for its time-outs, which would disturb a program with
        // several threads.
        Set(CURLOPT_NOSIGNAL, 1L);
        Set(CURLOPT_WRITEFUNCTION, &AppendToAnswer);
        Set(CURLOPT_WRITEDATA, &answer);
        // A proxy named in the environment would get the token in the clear.
        if (IsLoopback(request.url)) Set(CURLOPT_NOPROXY, "*");
    }

    template <class T>
    void Set(CURLoption option, T value) {
        curl_easy_setopt(handle.get(), option, value);
    }

    // The list is released before it is extended, because `reset` would otherwise free the nodes
    // it is about to hold.
    void AddHeader(const std::string& line) { headers.reset(curl_slist_append(headers.release(), line.c_str())); }

    // Moves the body out, so it can be called only once per transfer. An HTTP error status such as
    // 404 is still a response, not a connection error.
    HttpResponse Response(CURLcode result) {
        if (result != CURLE_OK) return {.connectionError = true};
        long status = 0;
        curl_easy_getinfo(handle.get(), CURLINFO_RESPONSE_CODE, &status);
        return {.status = static_cast<int>(status), .body = std::move(answer)};
    }

    HttpRequest request;
    Callback done;
    std::string answer;
    std::unique_ptr<curl_slist, FreeWith<curl_slist_free_all>> headers;
    // Declared last and so destroyed first, while the headers, body and answer it points to still
    // exist.
    std::unique_ptr<CURL, FreeWith<curl_easy_cleanup>> handle{curl_easy_init()};
};

struct HttpClient::Transfers {
    struct Hung {
        engine::DateTime deadline;
        Callback done;
    };

    // Members die in reverse order, so the easy handles go before `multi`; libcurl wants them
    // detached first. Transfers still under way are dropped without an answer.
    ~Transfers() {
        for (const Transfer& transfer : running) curl_multi_remove_handle(multi.get(), transfer.handle.get());
    }

    std::unique_ptr<CURLM, FreeWith<curl_multi_cleanup>> multi{curl_multi_init()};
    // A list, because its elements do not move when others are added or erased.
    std::list<Transfer> running;
    std::vector<Hung> hung;
};

HttpClient::HttpClient(AnswerQueue& answers) : Service(answers) {
    // The static runs the global set-up once per process, and it has to precede the multi handle
    // made below.
    static const CURLcode started = curl_global_init(CURL_GLOBAL_DEFAULT);
    if (started != CURLE_OK) throw std::runtime_error("cannot start the HTTP client");
    transfers_ = std::make_unique<Transfers>();
}

// Defined here, where `Transfers` is a complete type that `unique_ptr` can delete.
HttpClient::~HttpClient() = default;

bool HttpClient::IsAcceptableUrl(const std::string& url) {
    const std::string scheme = UrlPart(url, CURLUPART_SCHEME);
    return scheme == "https" || (scheme == "http" && IsLoopback(url));
}

// Example: the fields a = "1" and b = "x y" become "a=1&b=x%20y".
std::string HttpClient::EncodeForm(const Fields& fields) {
    std::string body;
    for (const auto& [name, value] : fields) body += (body.empty() ? "" : "&") + Escape(name) + "=" + Escape(value);
    return body;
}

void HttpClient::Send(HttpRequest request, Callback done) {
    if (request.timeoutSeconds <= 0) request.timeoutSeconds = kDefaultTimeoutSeconds;
    // No transfer is started; the request only waits for its deadline in `ExpireHung`.
    if (CurrentFault() == Fault::Hang) {
        transfers_->hung.push_back({engine::DateTime::Now().AddSeconds(request.timeoutSeconds), std::move(done)});
        return;
    }
    if (CurrentFault() != Fault::None || !IsAcceptableUrl(request.url)) {
        Answer(std::move(done), HttpResponse{.connectionError = true});
        return;
    }
    const Transfer& transfer = transfers_->running.emplace_back(std::move(request), std::move(done));
    curl_multi_add_handle(transfers_->multi.get(), transfer.handle.get());
}

void HttpClient::Pump(int waitMilliseconds) {
    // Has to come before the `Busy` check, which does not count hung requests; they would never
    // expire while nothing else runs.
    ExpireHung();
    if (!Busy()) return;
    // Returns early when there is network activity, so the wait is an upper limit.
    if (waitMilliseconds > 0) curl_multi_poll(transfers_->multi.get(), nullptr, 0, waitMilliseconds, nullptr);
    int stillRunning = 0;
    curl_multi_perform(transfers_->multi.get(), &stillRunning);
    CollectFinished();
}

bool HttpClient::Busy() const {
    return !transfers_->running.empty();
}

void HttpClient::CollectFinished() {
    int queued = 0;
    while (const CURLMsg* message = curl_multi_info_read(transfers_->multi.get(), &queued)) {
        const auto transfer = std::ranges::find_if(
            transfers_->running, [&](const Transfer& each) { return each.handle.get() == message->easy_handle; });
        // The result is read before the handle is removed, since removing it invalidates
        // `message`. Erasing comes last because it destroys the handle.
        Answer(std::move(transfer->done), transfer->Response(message->data.result));
        curl_multi_remove_handle(transfers_->multi.get(), transfer->handle.get());
        transfers_->running.erase(transfer);
    }
}

void HttpClient::ExpireHung() {
    std::erase_if(transfers_->hung, [this](const Transfers::Hung& hung) {
        if (engine::DateTime::Now() < hung.deadline) return false;
        Answer(hung.done, HttpResponse{.connectionError = true});
        return true;
    });
}

}  // namespace platform
