/*
 * Translates event names into tokens through the metadata table and hands them to the platform's
 * attribution service. Start passes on the app's settings, while the senders keep no state of
 * their own.
 */
#include "game/online/AdjustManager.h"

#include "game/data/Metadata.h"
#include "game/online/OnlineSettings.h"
#include "platform/Services.h"

namespace game {
namespace {

platform::Attribution& Attribution() {
    return platform::Services::Current().Attribution();
}

// A name that is not listed gives an empty string, which both senders take as nothing to send.
std::string TokenOf(const std::string& eventName) {
    return Metadata::AdjustEventToken.GetToken_byEventName(eventName).value_or("");
}

}  // namespace

void AdjustManager::Start() {
    Attribution().Start({.appToken = OnlineSettings::kAttributionAppToken,
                         .environment = "production",
                         .sendInBackground = true,
                         .openDeferredDeepLinks = true,
                         .deferredDeepLinkCallback = DeferredDeepLinkCallback});
    Attribution().TrackEvent("");
}

void AdjustManager::LogEvent(const std::string& eventName) {
    if (const std::string token = TokenOf(eventName); !token.empty()) Attribution().TrackEvent(token);
}

// Revenue goes out under the one name aj_purchase; without a token for it the call ends silently.
void AdjustManager::LogEvent_Purchase(const std::string& currencyCode, float value) {
    if (const std::string token = TokenOf("aj_purchase"); !token.empty())
        Attribution().TrackRevenue(token, value, currencyCode);
}

}  // namespace game
