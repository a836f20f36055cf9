#pragma once

#include "bench/game/Session.h"

// The save that the figures are taken on, and what is done with it.
namespace bench {

/// Later than any day that the autoplayer reaches while it makes the save.
inline const engine::DateTime kMeasuringDay{2029, 1, 8, 10};

/// Plays from nothing to one of the last waves, and fills the board's free cells with all sorts of items.
void MakeLateGameSave(const std::filesystem::path& dataFolder);
/// From the title screen to the board or the world, with no popup open.
void EnterView(game::Driver& play, bool isBoard);
/// Taps generators, merges, cooks and claims until this many orders are served.
void ServeOrders(game::Driver& play, int count);
/// Zooms the world all the way out.
void ZoomOut(game::Driver& play);

struct Popup {
    std::string name;
    bool overBoard = true;
    engine::Action open;
};
std::vector<Popup> AllPopups();

}  // namespace bench
