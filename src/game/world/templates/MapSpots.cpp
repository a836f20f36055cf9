/*
 * Holds the map's four areas with their spots, and the routes of the cats that stroll between
 * them, all as plain data. Each spot pairs the pictures of its ruined state with those of its
 * restored one, and Areas gathers the spots under the names of their quest categories. Strolls
 * refers back to the spots by name. The order inside the lists carries meaning: spots follow the
 * quests, and a mounted picture belongs to the standing one before it.
 */
#include "game/world/templates/MapLayout.h"

namespace game::MapLayout {
namespace {

using enum Plane;
using enum Motion;

// A spot reads as name, quest mark, ruined pieces, restored pieces; a piece as picture, places,
// plane, motion, where the last two fall back to Standing and Still. A place of {560, 1833, 0.8f}
// puts the middle of the weeds' lower edge 560 pixels from the left and 1833 from the top at four
// fifths of their size, and {1240, 1845, -1} mirrors them at full size.
std::vector<Spot> Parlour() {
    // What stands lower is drawn in front, so the chalkboard at 1879 covers the door at 1830. The
    // flame's 1146 would put it behind the hearth at 1326 if it were Standing, hence Mounted,
    // right after the hearth. The chimney's three puffs differ by a few pixels because
    // AddAmbientMotion derives the phase from the place; at one and the same place they would rise
    // as one.
    return {
        {"Door",
         {980, 1562},
         {
             {"ruin_door", {{993, 1830}}},
             {"map_weeds", {{730, 1839}, {1240, 1845, -1}, {560, 1833, 0.8f}}},
             {"map_dust", {{974, 1899}}, Flat},
         },
         {
             {"quest_door", {{983, 1830}}},
             {"map_chalkboard", {{1244, 1879}}},
             {"map_tulips", {{590, 1844}, {680, 1848, -1}, {760, 1842}, {1340, 1846}, {1420, 1842, -1}}},
         }},
        {"Counter",
         {660, 1400},
         {
             {"ruin_counter", {{668, 1605}}},
             {"map_dust", {{634, 1609}, {806, 1399, -1}}, Flat},
         },
         {
             {"quest_counter", {{672, 1590}}},
             {"map_plant", {{520, 1679, 0.9f}}},
         }},
        {"Tables",
         {1310, 1420},
         {
             {"ruin_tables", {{1319, 1664}}},
             {"map_dust", {{1297, 1589, -1.2f}, {1124, 1399}}, Flat},
         },
         {
             {"quest_tables", {{1317, 1660}}},
         }},
        {"Window",
         {650, 990},
         {
             {"ruin_window", {{654, 1224}}},
             {"map_damp", {{724, 958}}, Flat},
             {"map_dust", {{644, 1269}}, Flat},
         },
         {
             {"quest_window", {{657, 1308}}},
         }},
        {"Hearth",
         {990, 984},
         {
             {"ruin_hearth", {{988, 1252}}},
             {"map_damp", {{1134, 958}}, Flat},
             {"map_dust", {{1054, 1269}}, Flat},
         },
         {
             {"quest_hearth", {{990, 1326}}},
             {"map_flame", {{990, 1146}}, Mounted, Flicker},
             {"map_smoke", {{990, 459}, {994, 451, 1.2f}, {986, 455, 0.9f}}, Air, Puff},
         }},
        {"Books",
         {1326, 1016},
         {
             {"ruin_books", {{1334, 1265}}},
             {"map_damp", {{1374, 958}}, Flat},
             {"map_dust", {{1294, 1269}}, Flat},
         },
         {
             {"quest_books", {{1338, 1246}}},
         }},
    };
}

// The stove lists its smoke twice because the plane belongs to the piece and not to the place: the
// small puff at 1010 is mounted on the stove, while the two near 455 float above everything. The
// spot named Table is not the Parlour's Tables, so take care with that one letter when a name is
// looked up.
std::vector<Spot> Kitchen() {
    return {
        {"Sink",
         {1902, 1016},
         {
             {"ruin_sink", {{1902, 1270}}},
             {"map_damp", {{1856, 958, -1}}, Flat},
             {"map_dust", {{1936, 1269, -1}}, Flat},
         },
         {
             {"quest_sink", {{1909, 1232}}},
             {"map_rug", {{1902, 1290, 0.75f}}, Flat},
         }},
        {"Pantry",
         {1656, 996},
         {
             {"ruin_pantry", {{1666, 1234}}},
             {"map_dust", {{1674, 1289}}, Flat},
         },
         {
             {"quest_pantry", {{1666, 1232}}},
             {"map_bowls", {{1620, 1654}}},
         }},
        {"Stove",
         {2146, 1016},
         {
             {"ruin_stove", {{2156, 1260}}},
             {"map_damp", {{2072, 958, -1}}, Flat},
             {"map_dust", {{2152, 1269, -1}}, Flat},
         },
         {
             {"quest_stove", {{2156, 1232}}},
             {"map_smoke", {{2050, 1010, 0.45f}}, Mounted, Puff},
             {"map_smoke", {{2184, 459, 0.8f}, {2188, 451}}, Air, Puff},
         }},
        {"Table",
         {1900, 1430},
         {
             {"ruin_table", {{1914, 1636}}},
             {"map_dust", {{1852, 1589, 1.3f}, {1666, 1479, -1}}, Flat},
         },
         {
             {"quest_table", {{1912, 1612}}},
         }},
        {"Pans",
         {2396, 1016},
         {
             {"ruin_pans", {{2406, 1253}}},
             {"map_damp", {{2366, 958, -1}}, Flat},
             {"map_dust", {{2446, 1269, -1}}, Flat},
             {"map_dust", {{2337, 1419, -1.1f}}, Flat},
         },
         {
             {"quest_pans", {{2406, 1232}}},
             {"map_barrels", {{2446, 1455}}},
         }},
        {"Herbs",
         {2290, 1612},
         {
             {"ruin_herbs", {{2298, 1828}}},
             {"map_weeds", {{2050, 1843}, {1800, 1839, -1}, {1600, 1843, 0.8f}}},
         },
         {
             {"quest_herbs", {{2298, 1828}}},
             {"map_sunflowers", {{2061, 1839}, {1589, 1839, -1}}},
             {"map_lavender", {{1700, 1844}, {1790, 1848, -1}, {1880, 1844}, {1960, 1846, -1}}},
         }},
    };
}

// A negative scale mirrors and resizes at once: the weeds at {1800, 2407, -0.8f} are flipped and a
// fifth smaller. The two glints sit at 2656 and 2635, above the fountain's foot at 2744, and have
// to follow the fountain directly to be drawn in front of it. The bees share one piece, yet their
// different places set them out of step.
std::vector<Spot> Garden() {
    return {
        {"Gate",
         {1450, 2006},
         {
             {"ruin_gate", {{1458, 2323}}},
             {"map_weeds", {{1230, 2259}, {1690, 2259, -1}}},
         },
         {
             {"quest_gate", {{1451, 2242}}},
             {"map_rose_bush", {{1226, 2276}, {1674, 2276, -1}}},
         }},
        {"Flowers",
         {800, 2350},
         {
             {"ruin_flowers", {{798, 2581}}},
             {"map_dry_grass", {{800, 2470, 1.2f}}, Flat},
             {"map_weeds", {{1060, 2449}, {540, 2569, -1}}},
         },
         {
             {"quest_flowers", {{806, 2595}}},
             {"map_butterfly_pink", {{800, 2328}}, Air, Flutter},
             {"map_butterfly_sky", {{900, 2448}}, Air, Flutter},
         }},
        {"Parasols",
         {1990, 2310},
         {
             {"ruin_parasols", {{1998, 2560}}},
             {"map_dust", {{1972, 2499, 1.4f}}, Flat},
             {"map_weeds", {{2230, 2549}, {1800, 2407, -0.8f}}},
         },
         {
             {"quest_parasols", {{1996, 2566}}},
             {"map_plant", {{2260, 2510}, {1740, 2410, -1}}},
         }},
        {"Bees",
         {680, 2800},
         {
             {"ruin_bees", {{684, 3001}}},
             {"map_dry_grass", {{680, 2930, 1.2f}}, Flat},
             {"map_weeds", {{900, 3029}}},
         },
         {
             {"quest_bees", {{680, 2996}}},
             {"map_bee", {{600, 2756}, {760, 2796}, {700, 2696, 0.8f}}, Air, Buzz},
         }},
        {"Fountain",
         {1450, 2500},
         {
             {"ruin_fountain", {{1454, 2745}}},
             {"map_dust", {{1294, 2699}, {1626, 2659, -1}}, Flat},
         },
         {
             {"quest_fountain", {{1463, 2744}}},
             {"map_glint", {{1380, 2656, 0.6f}, {1550, 2635, 0.5f}}, Mounted, Glint},
             {"map_tulips", {{1160, 2538}, {1230, 2478, -1}, {1250, 2838}, {1640, 2838, -1}, {1560, 2868}}},
         }},
        {"Gazebo",
         {2420, 2530},
         {
             {"ruin_gazebo", {{2425, 2852}}},
             {"map_dry_grass", {{2420, 2800, 1.2f}}, Flat},
             {"map_weeds", {{2160, 2749}}},
         },
         {
             {"quest_gazebo", {{2425, 2844}}},
             {"map_butterfly_honey", {{2350, 2558}}, Air, Flutter},
         }},
    };
}

// The boat spells out Standing, though it is the default, because the motion comes after the plane
// and a positional list cannot skip a member. The mill and its wheel are separate pictures so that
// only the wheel spins; the wheel and the foam are mounted and must stay behind the mill in the
// list.
std::vector<Spot> Brookside() {
    return {
        {"Bridge",
         {1635, 3586},
         {
             {"ruin_bridge", {{1624, 3787}}},
             {"map_weeds", {{1380, 3569}, {1900, 3609, -1}}},
         },
         {
             {"quest_bridge", {{1635, 3770}}},
             {"map_lamp", {{1370, 3590}, {1910, 3630}}},
         }},
        {"Jetty",
         {1120, 3670},
         {
             {"ruin_jetty", {{1120, 3857}}},
         },
         {
             {"quest_jetty", {{1124, 3858}}},
         }},
        {"Boat",
         {740, 3770},
         {
             {"ruin_boat", {{758, 4003}}},
         },
         {
             {"quest_boat", {{740, 3992}}, Standing, Float},
         }},
        {"Wheel",
         {2230, 3106},
         {
             {"ruin_wheel", {{2250, 3420}}},
             {"map_weeds", {{2020, 3299}}},
         },
         {
             {"map_mill", {{2232, 3347}}},
             {"map_mill_wheel", {{2314, 3290}}, Mounted, Spin},
             {"map_foam", {{2314, 3382}}, Mounted, Flicker},
             {"map_barrels", {{1995, 3214, -0.9f}}},
         }},
        {"Willow",
         {640, 3240},
         {
             {"ruin_willow", {{648, 3585}}},
             {"map_dry_grass", {{640, 3490, 1.2f}}, Flat},
         },
         {
             {"quest_willow", {{645, 3574}}},
             {"map_firefly", {{560, 3380}, {760, 3300}, {660, 3450, 0.8f}}, Air, Flutter},
         }},
        {"Bandstand",
         {2320, 3790},
         {
             {"ruin_bandstand", {{2332, 4129}}},
             {"map_dust", {{2193, 4169, 1.2f}, {2526, 4129, -1}}, Flat},
         },
         {
             {"quest_bandstand", {{2320, 4124}}},
             {"map_bunting", {{2152, 3728}, {2598, 3768, -1}}},
             {"map_picnic", {{1780, 4233}}, Flat},
             {"map_butterfly_pink", {{2100, 3848}}, Air, Flutter},
         }},
    };
}

}  // namespace

// Builds all the lists anew on each call. The spots must keep the order of the quests, so do not
// sort them.
std::vector<Area> Areas() {
    return {{"Parlour", Parlour()}, {"Kitchen", Kitchen()}, {"Garden", Garden()}, {"Brookside", Brookside()}};
}

// A cat's spot is named without its area, so spot names have to stay unique across all four areas,
// and renaming a spot means changing it here too. The first two cats name none and are there from
// the start.
std::vector<Stroll> Strolls() {
    // A route of two points is a walk to and fro, since the last point leads back to the first.
    // The second route lists {1400, 1990} twice so that the cat passes it in both directions;
    // without the repeat, the straight way from 2150 to 420 would cross there at about 1969.
    return {
        {13, {{1130, 1380}, {860, 1390}}},
        {15, {{1400, 1990}, {2150, 1965}, {1400, 1990}, {420, 1975}}},
        {8, {{2250, 1370}, {1680, 1380}}, "Stove"},
        {1, {{1060, 2740}, {1210, 2640}, {1080, 2600}}, "Flowers"},
        {5, {{1720, 2720}, {2180, 2870}}, "Parasols"},
        {2, {{860, 3540}, {1220, 3420}}, "Jetty"},
        {11, {{1400, 3000}, {1900, 3170}}, "Fountain"},
        {12, {{2560, 4200}, {2090, 4190}}, "Bandstand"},
    };
}

}  // namespace game::MapLayout
