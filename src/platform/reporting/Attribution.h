#pragma once

#include <functional>

#include "platform/reporting/EventLog.h"

namespace platform {

struct AttributionConfiguration {
    std::string appToken;
    std::string environment;
    bool sendInBackground = false;
    bool openDeferredDeepLinks = false;
    /// Never called on a desktop, which has no install referrer.
    std::function<void(const std::string& url)> deferredDeepLinkCallback;
};

/// The attribution service: on a desktop, a bounded local file. Nothing leaves the machine.
class Attribution {
public:
    explicit Attribution(std::filesystem::path file) : log_(std::move(file)) {}

    void Start(const AttributionConfiguration& configuration);
    /// Recorded as the event "track" with the parameter "token".
    void TrackEvent(const std::string& token);
    void TrackRevenue(const std::string& token, double revenue, const std::string& currency);
    void SetPushToken(const std::string& token);

    const std::deque<Event>& Recent() const { return log_.Recent(); }

private:
    EventLog log_;
};

}  // namespace platform
