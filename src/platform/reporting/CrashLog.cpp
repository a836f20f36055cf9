/*
 * Writes messages and exceptions to one local log through `Append`, which stamps each entry with
 * the user id set at that moment.
 */
#include "platform/reporting/CrashLog.h"

namespace platform {

void CrashLog::Log(const std::string& message) {
    Append("log", message);
}

void CrashLog::LogException(const std::string& message) {
    Append("exception", message);
}

void CrashLog::LogUncaughtException(const std::string& message) {
    // The setting is read at the time of the call, so changing it leaves earlier entries as they
    // are.
    Append(uncaughtIsFatal_ ? "fatal" : "exception", message);
}

void CrashLog::Append(const std::string& kind, const std::string& message) {
    log_.Append({kind, {{"user", userId_}, {"message", message}}});
}

}  // namespace platform
