#pragma once

namespace game {

/// The store products that the code knows by id.
struct IAPProductIdConst {
    static constexpr const char* StarterPackage_1 = "qb2_starter_pack_1";
    static constexpr const char* StarterPackage_2 = "qb2_starter_pack_2";
    static constexpr const char* VideoBonus = "qb2_video_bonus";
};

}  // namespace game
