#pragma once

#include <string>

#include "game/core/RewardType.h"

/// The sprite names of the currencies.
namespace game::SpritePathConst {

inline constexpr char Top_EXP[] = "top_level_full";
inline constexpr char Top_Energy[] = "top_energy";
inline constexpr char Top_Jewel[] = "top_jewel";
inline constexpr char Top_Gold[] = "top_coin";
inline constexpr char Star[] = "IconStar";
inline constexpr char CookBoost[] = "top_cookboost";

/// Empty for a reward that has no icon of its own.
inline std::string GetSpritePath(RewardType rewardType) {
    switch (rewardType) {
        case RewardType::EXP: return Top_EXP;
        case RewardType::Jewel: return Top_Jewel;
        case RewardType::Gold: return Top_Gold;
        case RewardType::Energy: return Top_Energy;
        case RewardType::Time_Skip_Cooking: return CookBoost;
        case RewardType::Star: return Star;
        default: return {};
    }
}

}  // namespace game::SpritePathConst
