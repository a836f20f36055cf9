/*
 * Turns each request of the device services into a ServiceSheet built from a template, and hands
 * the service's callback to Ask. A provider id other than Google's gets the Apple sheet.
 */
#include "game/online/sheets/SheetPresenter.h"

#include "game/online/sheets/ServiceSheet.h"
#include "game/online/templates/SheetTemplates.h"
#include "platform/identity/Identity.h"

namespace game {

void SheetPresenter::ShowSignIn(const std::string& providerId, Decision done) {
    MakeSignInSheet(providerId == platform::kGoogleProviderId ? PlatformType::Google : PlatformType::Apple)
        .Ask(std::move(done));
}

void SheetPresenter::ShowPurchase(const platform::Product& product, Decision done) {
    MakeStoreSheet(product).Ask(std::move(done));
}

void SheetPresenter::ShowAd(int seconds, Decision done) {
    ServiceSheet& sheet = MakeAdSheet();
    // Ask sets both handlers before the countdown starts; at its end CountDown replaces the one on
    // decline.
    sheet.Ask(std::move(done));
    sheet.CountDown(seconds);
}

}  // namespace game
