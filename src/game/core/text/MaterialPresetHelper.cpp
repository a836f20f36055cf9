/*
 * Builds a material's address from the preset and the current language, and keeps loaded materials
 * in a cache shared by all callers.
 */
#include "game/core/text/MaterialPresetHelper.h"

#include "engine/assets/Assets.h"
#include "engine/text/Localization.h"
#include "game/core/SystemLanguage.h"

namespace game::MaterialPresetHelper {
namespace {

struct Cache {
    std::unordered_map<TMPMaterialPreset, Ptr<const FontMaterial>> _presets;
};

}  // namespace

bool IsThai() {
    return Localization::Language() == EnumName(SystemLanguage::Thai);
}

// Blue gives "Font/default/ONE_NISHIKI_TEKI_NOTO Outline_Blue.mat", or
// "Font/thai/NotoSansThai_Bold_SDF_Outline_Blue.mat" in Thai. None has no file of its own: its
// address names, in brackets, the material inside the font asset.
std::string GetAssetPath(TMPMaterialPreset preset) {
    if (preset == TMPMaterialPreset::None) {
        return IsThai() ? fmt::format("{}[NotoSansThai_Bold_SDF Material]", kThaiFontAddress)
                        : fmt::format("Font/default/{0}.asset[{0} Material]", kDefaultFontName);
    }
    return IsThai() ? fmt::format("Font/thai/NotoSansThai_Bold_SDF_Outline_{}.mat", EnumName(preset))
                    : fmt::format("Font/default/{} Outline_{}.mat", kDefaultFontName, EnumName(preset));
}

Ptr<const FontMaterial> GetPresetMaterial(TMPMaterialPreset preset) {
    // The key leaves out the language, so the language at the first request decides.
    const auto [entry, isNew] = Engine::System<Cache>()._presets.try_emplace(preset);
    if (isNew) entry->second = Assets::LoadFontMaterial(GetAssetPath(preset));
    return entry->second;
}

}  // namespace game::MaterialPresetHelper
