#pragma once

#include "platform/reporting/EventLog.h"

namespace platform {

/// The crash-reporting service: on a desktop, a bounded local file. Nothing leaves the machine.
class CrashLog {
public:
    explicit CrashLog(std::filesystem::path file) : log_(std::move(file)) {}

    void SetUserId(std::string userId) { userId_ = std::move(userId); }
    /// A line of context for the exception reported with it.
    void Log(const std::string& message);
    /// An exception that the game caught.
    void LogException(const std::string& message);
    /// An exception that nothing caught.
    void LogUncaughtException(const std::string& message);
    void SetReportUncaughtExceptionsAsFatal(bool fatal) { uncaughtIsFatal_ = fatal; }

    const std::deque<Event>& Recent() const { return log_.Recent(); }

private:
    void Append(const std::string& kind, const std::string& message);

    EventLog log_;
    std::string userId_;
    bool uncaughtIsFatal_ = false;
};

}  // namespace platform
