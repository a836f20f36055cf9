/*
 * Returns two values that are fixed when the program is compiled.
 */
#include "game/core/Application.h"

namespace game::Application {

std::string Version() {
    return QUINDLEBROOK_VERSION;
}

std::string WebClientId() {
    return QUINDLEBROOK_WEB_CLIENT_ID;
}

}  // namespace game::Application
