#pragma once

#include "game/online/settings/PlatformType.h"

namespace platform {
struct Product;
}

// The sheets of the desktop's services. Each is a new root object that says plainly what it stands in for.
namespace game {

class ServiceSheet;

ServiceSheet& MakeSignInSheet(PlatformType provider);
ServiceSheet& MakeStoreSheet(const platform::Product& product);
ServiceSheet& MakeAdSheet();

}  // namespace game
