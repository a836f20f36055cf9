/*
 * Swaps the font and material of a text, working out the preset from the name of the material it
 * already has.
 */
#include "game/core/text/FontChanger.h"

#include "engine/assets/Assets.h"
#include "engine/ui/Text.h"
#include "game/core/text/MaterialPresetHelper.h"
#include "game/core/text/TMPHelper.h"

namespace game {

Task<> FontChanger::ChangeFont() {
    Text& text = *GetComponent<Text>();
    const TMPMaterialPreset preset = TMPHelper::GetTMPMaterialPreset(text.GetMaterial().name);
    const Font& font = *Assets::LoadFont(MaterialPresetHelper::kThaiFontAddress);
    const FontMaterial& material = *Assets::LoadFontMaterial(MaterialPresetHelper::GetAssetPath(preset));
    text.SetFont(&font).SetMaterial(&material);
    co_return;
}

void FontChanger::Awake() {
    // ChangeFont loads the Thai font in any language, while GetAssetPath follows the current one;
    // this check keeps the two in step.
    if (MaterialPresetHelper::IsThai()) ChangeFont().Forget();
}

}  // namespace game
