/*
 * Writes events to a local log, the user id among them as an ordinary event, and drops them all
 * while collection is disabled.
 */
#include "platform/reporting/Analytics.h"

namespace platform {

void Analytics::SetUserId(const std::string& userId) {
    LogEvent("user_id", {{"id", userId}});
}

void Analytics::LogEvent(const std::string& name, std::vector<EventParameter> parameters) {
    if (enabled_) log_.Append({name, std::move(parameters)});
}

}  // namespace platform
