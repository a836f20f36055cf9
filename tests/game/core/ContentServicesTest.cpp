/*
 * Checks three services that stand between game data and what the player sees or hears: sprite
 * lookup, sound volumes and font materials. The sprite test feeds item names through a hook and
 * looks at what a failed lookup gives. The sound test passes the switches through device storage
 * and reads them back. The material test goes through the presets in English and then in Thai.
 * Sprites and sound get their outside data through replaceable functions, so no player save is
 * needed.
 */
#include "engine/text/Localization.h"
#include "engine/ui/Text.h"
#include "game/core/SoundManager.h"
#include "game/core/assets/SpriteManager.h"
#include "game/core/text/FontChanger.h"
#include "game/core/text/MaterialPresetHelper.h"
#include "game/core/text/TMPHelper.h"
#include "platform/Services.h"
#include "tests/support/EngineTest.h"
#include "tests/support/TempFolder.h"

namespace game {
namespace {

using ContentServicesTest = EngineTest;

TEST_F(ContentServicesTest, SpritesFallBackToTheErrorSprite) {
    const Ref<SpriteManager> sprites = SpriteManager::CreateInstance();
    sprites->LoadErrorSprite();
    sprites->LoadSpritePaths();
    // Item 1 resolves to a real sprite, while item 2, asked for below, has to end at the error
    // sprite.
    sprites->itemImageOf = [](int index) { return index == 1 ? "top_jewel" : ""; };

    EXPECT_EQ(sprites->GetSprite(RewardType::Gold, 0).Name(), "top_coin");
    EXPECT_EQ(sprites->GetSprite(RewardType::Item, 1).Name(), "top_jewel");
    for (const Sprite& sprite : {sprites->GetSprite(""), sprites->GetSprite("kit_panel"),
                                 sprites->GetSprite(RewardType::Item, 2), sprites->GetSprite(RewardType::None, 1)}) {
        EXPECT_EQ(sprite.Name(), "error_Icon");
    }
    // The file name is the same in both paths, so it is the folder that decides whether a sprite
    // is indexed.
    EXPECT_TRUE(SpriteManager::IsIndexed("art/UI/Shop_Banner.png"));
    EXPECT_FALSE(SpriteManager::IsIndexed("art/Popup/Shop_Banner.png"));
}

TEST_F(ContentServicesTest, TheSoundSwitchesAreMirroredForTheNextTitleScreen) {
    // Declared before the services, so it is destroyed after them and the storage never loses its
    // folder while in use.
    const TempFolder folder;
    const platform::Services services({.dataFolder = folder.Path(), .openLinks = false});
    const Ref<SoundManager> sound = SoundManager::CreateInstance();
    const auto volumes = [&] {
        return Vec2(sound->Source(SoundType::BGM).Volume(), sound->Source(SoundType::SFX).Volume());
    };

    // Nothing has been mirrored in this new folder yet, and both sources stay silent.
    sound->SetSoundVolumeFromLocal();
    EXPECT_EQ(volumes(), Vec2(0, 0));
    sound->readSwitches = [] { return SoundManager::Switches{.IsSFXOn = false}; };
    sound->SetSoundVolume();
    EXPECT_EQ(volumes(), Vec2(1, 0));
    // Silenced by hand, so the 1 expected below can only come from what SetSoundVolume stored.
    sound->Source(SoundType::BGM).SetVolume(0);
    sound->SetSoundVolumeFromLocal();
    EXPECT_EQ(volumes(), Vec2(1, 0));
}

TEST_F(ContentServicesTest, EveryPresetHasAMaterialInBothFontsAndIsRecognisedByIt) {
    for (const auto& [preset, name] : kEnumNames<TMPMaterialPreset>) {
        // The previous round left the language on Thai, and the preset's own material has to be
        // fetched in English.
        Localization::SetLanguage("English");
        const Ptr<const FontMaterial> material = MaterialPresetHelper::GetPresetMaterial(preset);
        EXPECT_EQ(TMPHelper::GetTMPMaterialPreset(material->name + " (Instance)"), preset) << name;

        Localization::SetLanguage("Thai");
        Node& label = Node::Create("Label");
        const Text& text = label.Add<Text>().SetMaterial(material);
        label.Add<FontChanger>();
        // The label was given the English material, so the changer must swap the font yet keep the
        // preset's outline.
        EXPECT_THAT(text.GetMaterial().name, testing::StartsWith("NotoSansThai"));
        EXPECT_EQ(text.GetMaterial().outlineColor, material->outlineColor) << name;
    }
}

}  // namespace
}  // namespace game
