#pragma once

#include <string>

/// What this build is.
namespace game::Application {

/// Such as "1.0.0".
std::string Version();
/// The OAuth client that the platform sign-in asks for; the build setting QUINDLEBROOK_WEB_CLIENT_ID.
std::string WebClientId();

}  // namespace game::Application
