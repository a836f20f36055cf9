#pragma once

#include "game/core/Prelude.h"

namespace game {

/// Registers "Setting_Popup", and gives the device services their sheets.
void RegisterOnlineTemplates();

void BuildTitleScene(Node& root);
void BuildSettingPopup(Node& root);

}  // namespace game
