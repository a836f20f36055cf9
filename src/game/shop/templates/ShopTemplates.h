#pragma once

#include "game/core/Prelude.h"

namespace game {

class UIManager;

/// The shop's templates that are made on demand.
void RegisterShopTemplates();
/// Lays out the shop screen, its popups and the HUD's left side panel, and gives them to the manager.
void AddShopPopups(UIManager& manager);

}  // namespace game
