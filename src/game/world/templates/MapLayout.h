// Where everything on the world map stands. Places are pixels of the ground's picture from its upper left corner, so
// they can be read off in a drawing program.
#pragma once

#include <vector>

#include "game/core/Prelude.h"

namespace game::MapLayout {

inline constexpr Vec2 kSize{3000, 4700};
inline constexpr const char* kGround = "map_ground";

/// How a picture is placed among the others.
enum class Plane {
    /// By its centre, below all that stands.
    Flat,
    /// By the middle of its lower edge. What stands lower on the map hides what stands higher.
    Standing,
    /// By its centre, just in front of the standing piece listed before it.
    Mounted,
    /// By its centre, above everything.
    Air,
};

enum class Motion { Still, Sway, Spin, Float, Swim, Flutter, Buzz, Puff, Glint, Flicker, Drift, Fall };

struct Place {
    float x, y;
    /// A negative one mirrors.
    float scale = 1;
};

/// A picture and the places where it appears.
struct Piece {
    const char* sprite;
    std::vector<Place> places;
    Plane plane = Plane::Standing;
    Motion motion = Motion::Still;
};

struct Spot {
    const char* name;
    /// The tip of the quest mark. The camera centres on it, so it keeps half a view away from the map's edges.
    Vec2 mark;
    std::vector<Piece> ruined, restored;
};

struct Area {
    /// The category of its housing quests.
    const char* name;
    /// In the quests' order.
    std::vector<Spot> spots;
};

struct Stroll {
    /// A row of the character presets.
    int preset;
    /// The cat walks from the last point back to the first.
    std::vector<Vec2> route;
    /// The name of the spot whose restoration brings the cat; empty for one who is always there.
    std::string_view drawnBy = {};
};

std::vector<Area> Areas();
std::vector<Stroll> Strolls();
/// All that no quest changes.
std::vector<Piece> Scenery();

}  // namespace game::MapLayout
