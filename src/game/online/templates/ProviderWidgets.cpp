/*
 * Gives each provider its icon, its text key and a button built from both, so that every user of
 * these functions shows it alike. Whatever is not Google counts as Apple.
 */
#include "game/online/templates/ProviderWidgets.h"

namespace game {

using namespace kit;

std::string ProviderIcon(PlatformType provider) {
    return provider == PlatformType::Google ? "account_google" : "account_apple";
}

std::string ProviderNameKey(PlatformType provider) {
    return provider == PlatformType::Google ? "account_provider_google" : "account_provider_apple";
}

Button& ProviderButton(Node& parent, PlatformType provider, float y) {
    Button& button =
        BlankButton(parent, provider == PlatformType::Google ? "Google" : "Apple", {0, y, 640, 140}, Tone::Cream);
    Icon(button.GetNode(), "Icon", ProviderIcon(provider), {84, 6, 104, 104, Anchor::Left});
    // The inset of 150 clears the icon, which ends at 84 + 52 = 136, and being equal on both sides
    // it keeps the name centred.
    Label(button.GetNode(), "Label", ProviderNameKey(provider), Fill(150, 10, 150, 24), kHeading);
    return button;
}

}  // namespace game
