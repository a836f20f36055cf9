#pragma once

#include <string>

#include "game/online/settings/PlatformType.h"
#include "game/ui/kit/Kit.h"

// How the identity providers look on the title, in the settings and on the account sheet.
namespace game {

std::string ProviderIcon(PlatformType provider);
std::string ProviderNameKey(PlatformType provider);
/// A wide button named "Google" or "Apple", `y` above the parent's centre.
Button& ProviderButton(Node& parent, PlatformType provider, float y);

}  // namespace game
