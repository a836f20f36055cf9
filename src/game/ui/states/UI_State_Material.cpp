/*
 * Finds the state's material and shares it out: grey and blend to an image or sprite renderer, the
 * font material to a text. When the language is Thai, the font material is first exchanged for a
 * preset looked up by its name.
 */
#include "game/ui/states/UI_State_Material.h"

#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/text/MaterialPresetHelper.h"
#include "game/core/text/TMPHelper.h"

namespace game {
namespace {

Ptr<const FontMaterial> ForCurrentLanguage(Ptr<const FontMaterial> material) {
    // The null test comes first because the name is read below.
    if (!material || !MaterialPresetHelper::IsThai()) return material;
    return MaterialPresetHelper::GetPresetMaterial(TMPHelper::GetTMPMaterialPreset(material->name));
}

}  // namespace

void UI_State_Material::ChangeState(eStateList State) {
    // FindEntry would stop at the state's first entry even without a material; this search goes on
    // to a later one that has it.
    const auto entry = std::ranges::find_if(Material, [State](const SerializableStateMaterialClass& candidate) {
        return candidate.StateMaterial && candidate.StateIndex == State;
    });
    if (entry == Material.end()) return;
    const UIMaterial& material = *entry->StateMaterial;
    if (const auto image = GetComponent<Image>()) {
        image->SetGrey(material.grey);
        image->SetBlend(material.blend);
    }
    if (const auto renderer = GetComponent<SpriteRenderer>()) {
        renderer->grey = material.grey;
        renderer->blend = material.blend;
    }
    if (const auto text = GetComponent<Text>()) text->SetMaterial(ForCurrentLanguage(material.font));
}

}  // namespace game
