#pragma once

#include "platform/reporting/EventLog.h"

namespace platform {

/// The analytics service: on a desktop, a bounded local file. Nothing leaves the machine.
class Analytics {
public:
    explicit Analytics(std::filesystem::path file) : log_(std::move(file)) {}

    void SetCollectionEnabled(bool enabled) { enabled_ = enabled; }
    void SetUserId(const std::string& userId);
    void LogEvent(const std::string& name, std::vector<EventParameter> parameters = {});

    const std::deque<Event>& Recent() const { return log_.Recent(); }

private:
    EventLog log_;
    bool enabled_ = true;
};

}  // namespace platform
