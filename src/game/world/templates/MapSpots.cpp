#include "game/world/templates/MapLayout.h"

namespace game::MapLayout {

std::vector<Area> Areas() {
    return {
        {"Parlour",
         {
             {"door", {700, 1400}, {{"icon_lock", {{700, 1550}}}}, {{"icon_home", {{700, 1550}}}}},
             {"counter", {1000, 1400}, {{"icon_lock", {{1000, 1550}}}}, {{"icon_home", {{1000, 1550}}}}},
             {"tables", {1300, 1400}, {{"icon_lock", {{1300, 1550}}}}, {{"icon_home", {{1300, 1550}}}}},
             {"window", {1600, 1400}, {{"icon_lock", {{1600, 1550}}}}, {{"icon_home", {{1600, 1550}}}}},
             {"hearth", {1900, 1400}, {{"icon_lock", {{1900, 1550}}}}, {{"icon_home", {{1900, 1550}}}}},
             {"books", {2200, 1400}, {{"icon_lock", {{2200, 1550}}}}, {{"icon_home", {{2200, 1550}}}}},
         }},
        {"Kitchen",
         {
             {"sink", {700, 2000}, {{"icon_lock", {{700, 2150}}}}, {{"icon_home", {{700, 2150}}}}},
             {"pantry", {1000, 2000}, {{"icon_lock", {{1000, 2150}}}}, {{"icon_home", {{1000, 2150}}}}},
             {"stove", {1300, 2000}, {{"icon_lock", {{1300, 2150}}}}, {{"icon_home", {{1300, 2150}}}}},
             {"table", {1600, 2000}, {{"icon_lock", {{1600, 2150}}}}, {{"icon_home", {{1600, 2150}}}}},
             {"pans", {1900, 2000}, {{"icon_lock", {{1900, 2150}}}}, {{"icon_home", {{1900, 2150}}}}},
             {"herbs", {2200, 2000}, {{"icon_lock", {{2200, 2150}}}}, {{"icon_home", {{2200, 2150}}}}},
         }},
        {"Garden",
         {
             {"gate", {700, 2600}, {{"icon_lock", {{700, 2750}}}}, {{"icon_home", {{700, 2750}}}}},
             {"flowers", {1000, 2600}, {{"icon_lock", {{1000, 2750}}}}, {{"icon_home", {{1000, 2750}}}}},
             {"parasols", {1300, 2600}, {{"icon_lock", {{1300, 2750}}}}, {{"icon_home", {{1300, 2750}}}}},
             {"bees", {1600, 2600}, {{"icon_lock", {{1600, 2750}}}}, {{"icon_home", {{1600, 2750}}}}},
             {"fountain", {1900, 2600}, {{"icon_lock", {{1900, 2750}}}}, {{"icon_home", {{1900, 2750}}}}},
             {"gazebo", {2200, 2600}, {{"icon_lock", {{2200, 2750}}}}, {{"icon_home", {{2200, 2750}}}}},
         }},
        {"Brookside",
         {
             {"bridge", {700, 3200}, {{"icon_lock", {{700, 3350}}}}, {{"icon_home", {{700, 3350}}}}},
             {"jetty", {1000, 3200}, {{"icon_lock", {{1000, 3350}}}}, {{"icon_home", {{1000, 3350}}}}},
             {"boat", {1300, 3200}, {{"icon_lock", {{1300, 3350}}}}, {{"icon_home", {{1300, 3350}}}}},
             {"wheel", {1600, 3200}, {{"icon_lock", {{1600, 3350}}}}, {{"icon_home", {{1600, 3350}}}}},
             {"willow", {1900, 3200}, {{"icon_lock", {{1900, 3350}}}}, {{"icon_home", {{1900, 3350}}}}},
             {"bandstand", {2200, 3200}, {{"icon_lock", {{2200, 3350}}}}, {{"icon_home", {{2200, 3350}}}}},
         }},
    };
}

std::vector<Stroll> Strolls() {
    return {};
}

std::vector<Piece> Scenery() {
    return {};
}

}  // namespace game::MapLayout
