/*
 * Hands a copy of a request to the connection helper's queue, and joins base address and path
 * without adding a slash.
 */
#include "game/online/server/ServerComponent.h"

#include "game/online/server/ServerConnectHelper.h"
#include "platform/Services.h"

namespace game {

void ServerComponent::OnEvent() const {
    Pellwick::Server::ServerConnectHelper::CreateInstance()->RequestRoutine(*this);
}

std::string ServerComponent::AddressOf(const std::string& path) {
    return platform::Services::Current().BackendUrl() + path;
}

}  // namespace game
