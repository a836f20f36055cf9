#pragma once

#include "platform/reporting/EventLog.h"

namespace platform {

/// The analytics service: on a desktop, a bounded local file. Nothing leaves the machine.
class Analytics {
public:
    explicit Analytics(std::filesystem::path file) : m_log(std::move(file)) {}

    void SetCollectionEnabled(bool enabled) { m_enabled = enabled; }
    void SetUserId(const std::string& userId);
    void LogEvent(const std::string& name, std::vector<EventParameter> parameters = {});

    const std::deque<Event>& Recent() const { return m_log.Recent(); }

private:
    EventLog m_log;
    bool m_enabled = true;
};

}  // namespace platform
