/*
 * Lists the outline presets and pairs each with its text, which is used in both directions:
 * MaterialPresetHelper writes it into material addresses, and TMPHelper finds the preset again
 * from a material's name.
 */
#pragma once

#include <array>

#include "game/core/utils/EnumNames.h"

namespace game {

/// The outline styles of texts. None is the bare font.
enum class TMPMaterialPreset : int {
    // Also TMPHelper's answer for a name it can't match, and the value that sends GetAssetPath to
    // the font's own material.
    None = 0,
    Blue = 1,
    Brown = 2,
    Brown_Shadow = 3,
    Cyan = 4,
    Cyan_Shadow = 5,
    Green = 6,
    Green_Shadow = 7,
    Orange_Shadow = 8,
    Pink = 9,
    Purple = 10,
    Red = 11,
    // TMPHelper casts plain digits to a preset, so "Outline_12" means Yellow and renumbering would
    // change such names.
    Yellow = 12,
    BlueLight = 13,
    BrownLight = 14,
    BrownLightShadow = 15,
    Gray = 16,
    GreenBold = 17,
    RedShadow = 18,
};

// The texts become parts of file names, so their spelling matters: Brown_Shadow has an underscore,
// BrownLightShadow has none.
template <>
inline constexpr auto kEnumNames<TMPMaterialPreset> = std::to_array<NamedValue<TMPMaterialPreset>>({
    {TMPMaterialPreset::None, "None"},
    {TMPMaterialPreset::Blue, "Blue"},
    {TMPMaterialPreset::Brown, "Brown"},
    {TMPMaterialPreset::Brown_Shadow, "Brown_Shadow"},
    {TMPMaterialPreset::Cyan, "Cyan"},
    {TMPMaterialPreset::Cyan_Shadow, "Cyan_Shadow"},
    {TMPMaterialPreset::Green, "Green"},
    {TMPMaterialPreset::Green_Shadow, "Green_Shadow"},
    {TMPMaterialPreset::Orange_Shadow, "Orange_Shadow"},
    {TMPMaterialPreset::Pink, "Pink"},
    {TMPMaterialPreset::Purple, "Purple"},
    {TMPMaterialPreset::Red, "Red"},
    {TMPMaterialPreset::Yellow, "Yellow"},
    {TMPMaterialPreset::BlueLight, "BlueLight"},
    {TMPMaterialPreset::BrownLight, "BrownLight"},
    {TMPMaterialPreset::BrownLightShadow, "BrownLightShadow"},
    {TMPMaterialPreset::Gray, "Gray"},
    {TMPMaterialPreset::GreenBold, "GreenBold"},
    {TMPMaterialPreset::RedShadow, "RedShadow"},
});

}  // namespace game
