#pragma once

#include <string>

#include "game/core/Prelude.h"
#include "platform/Services.h"

namespace game {

struct GameOptions {
    platform::ServicesOptions services;
    std::string deviceLanguage = "English";
    /// For tests and the developer tools: runs in place of loading the first scene, with all content registered.
    Action start;
};

/// One run of the game: the device services, and an engine with the game's content in it and the first scene requested.
/// The program and the test driver differ only in how they run its frames.
class Game {
public:
    /// Throws, with a line fit for the player, when the assets or the data folder cannot be used.
    explicit Game(const GameOptions& options);
    /// After a quit, lands what the last frames wrote, sends what waited for it and hears the answers, for a few
    /// seconds at most. A game that ends without quitting, as the driver's stand-in for a kill does, sends nothing
    /// more.
    ~Game();

    Engine& GetEngine() { return engine_; }
    platform::Services& GetServices() { return services_; }

private:
    platform::Services services_;
    Engine engine_;
};

}  // namespace game
