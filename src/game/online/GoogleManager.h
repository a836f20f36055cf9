#pragma once

#include "game/core/SingletonMono.h"

namespace game {

/// The place for Google's game services, of which the game uses none; signing in is the title scene's business.
class GoogleManager : public SingletonMono<GoogleManager> {};

}  // namespace game
