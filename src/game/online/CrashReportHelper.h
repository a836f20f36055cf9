#pragma once

#include <string>
#include <vector>

#include "engine/base/Log.h"
#include "game/core/MonoSingleton.h"

namespace game {

/// Turns an exception that the game caught into an analytics event and a popup that offers a mail to support. It does
/// not listen to the log: only what is handed to it is reported.
class CrashReportHelper : public MonoSingleton<CrashReportHelper> {
public:
    struct TempLog {
        std::string Message;
        std::string StackTrace;
    };

    /// Ignores every type but Exception.
    void OnLogException(const std::string& message, const std::string& stackTrace, LogLevel logType);
    void LogEventException(LogLevel logType, const std::string& message, const std::string& stackTrace);

    /// Every report of this run, oldest first.
    std::vector<TempLog> prevLogs;

private:
    void SendSupportMail(const TempLog& report) const;
};

}  // namespace game
