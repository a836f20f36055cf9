#pragma once

#include <array>
#include <string>

#include "game/data/story/CharacterPresetInfo.h"

namespace game {

/// A body part or accessory of a preset: the rig's skins for it are named "<name>/<skin>", and the preset's column of
/// the same name picks one.
struct DressedPart {
    const char* name;
    std::string CharacterPresetInfo::Info::* column;
};

/// The fifteen parts, in the preset table's column order. Where two parts fill the same slot, the later one wins.
inline constexpr std::array<DressedPart, 15> kDressedParts{{
    {"skin", &CharacterPresetInfo::Info::skin},
    {"eyebrow", &CharacterPresetInfo::Info::eyebrow},
    {"eye", &CharacterPresetInfo::Info::eye},
    {"nose", &CharacterPresetInfo::Info::nose},
    {"mouth", &CharacterPresetInfo::Info::mouth},
    {"hair", &CharacterPresetInfo::Info::hair},
    {"furry_part", &CharacterPresetInfo::Info::furry_part},
    {"costume_top", &CharacterPresetInfo::Info::costume_top},
    {"costume_bottom", &CharacterPresetInfo::Info::costume_bottom},
    {"acc_glasses", &CharacterPresetInfo::Info::acc_glasses},
    {"acc_mustache", &CharacterPresetInfo::Info::acc_mustache},
    {"acc_cap", &CharacterPresetInfo::Info::acc_cap},
    {"acc_necktie", &CharacterPresetInfo::Info::acc_necktie},
    {"acc_apron", &CharacterPresetInfo::Info::acc_apron},
    {"acc_eye_area", &CharacterPresetInfo::Info::acc_eye_area},
}};

// The two orders differ: a preset looks different in the skin tester only where a cheek skin and a later accessory
// fill the same slot. Positions in kDressedParts.
/// The game's dresser, SpineSkinChanger, keeps the table's order, so the cheeks (acc_eye_area) come last.
inline constexpr std::array<int, 15> kGameDressingOrder{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14};
/// The skin tester dresses the cheeks straight after the glasses.
inline constexpr std::array<int, 15> kTesterDressingOrder{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 14, 10, 11, 12, 13};

}  // namespace game
