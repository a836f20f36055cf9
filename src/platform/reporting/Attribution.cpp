/*
 * Turns each attribution call into one entry of a local log; revenue shares the name "track" with
 * plain events and differs by its extra parameters.
 */
#include "platform/reporting/Attribution.h"

namespace platform {

void Attribution::Start(const AttributionConfiguration& configuration) {
    log_.Append({"start", {{"environment", configuration.environment}}});
}

void Attribution::TrackEvent(const std::string& token) {
    log_.Append({"track", {{"token", token}}});
}

void Attribution::TrackRevenue(const std::string& token, double revenue, const std::string& currency) {
    log_.Append({"track", {{"token", token}, {"revenue", revenue}, {"currency", currency}}});
}

void Attribution::SetPushToken(const std::string& token) {
    // Records only whether there is a token, as 1 or 0, and not the token itself.
    log_.Append({"push_token", {{"known", std::int64_t{!token.empty()}}}});
}

}  // namespace platform
