#pragma once

#include <string>

namespace game {

/// Opens a mail to the support mailbox, with this body, in the player's mail program.
void OpenSupportMail(const std::string& body);
/// The same with the usual body, which names the device and the player.
void OpenSupportMail();

}  // namespace game
