#pragma once

#include <string>

#include "engine/text/Font.h"
#include "game/core/Prelude.h"
#include "game/core/text/TMPMaterialPreset.h"

/// Finds the outline material of a preset. Thai has a font of its own, and with it a second family of materials.
namespace game::MaterialPresetHelper {

inline constexpr std::string_view kDefaultFontName = "ONE_NISHIKI_TEKI_NOTO";
inline constexpr std::string_view kThaiFontAddress = "Font/thai/NotoSansThai_Bold_SDF.asset";

bool IsThai();
/// The material's address for the current language.
std::string GetAssetPath(TMPMaterialPreset preset);
/// The first answer for a preset stands for the whole run, also when it is empty.
Ptr<const FontMaterial> GetPresetMaterial(TMPMaterialPreset preset);

}  // namespace game::MaterialPresetHelper
