#pragma once

#include <string>

namespace game {

/// Opens a mail to the support mailbox, with this body, in the player's mail program.
void OpenSupportMail(const std::string& body);

}  // namespace game
