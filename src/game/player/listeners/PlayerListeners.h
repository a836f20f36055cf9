#pragma once

#include <memory>

#include "game/player/listeners/BoardListener.h"
#include "game/player/listeners/HudListener.h"
#include "game/player/listeners/OnlineListener.h"
#include "game/player/listeners/PanelListener.h"
#include "game/player/listeners/ShopListener.h"

namespace game {

/// The player's state reaches upward only through these. Each starts as a listener that does nothing, and start-up
/// replaces it; none may be set to null.
struct PlayerListeners {
    std::shared_ptr<BoardListener> Board = std::make_shared<BoardListener>();
    std::shared_ptr<PanelListener> Panels = std::make_shared<PanelListener>();
    std::shared_ptr<HudListener> Hud = std::make_shared<HudListener>();
    std::shared_ptr<ShopListener> Shop = std::make_shared<ShopListener>();
    std::shared_ptr<OnlineListener> Online = std::make_shared<OnlineListener>();
};

}  // namespace game
