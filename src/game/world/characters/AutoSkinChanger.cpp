/*
 * Start shows and dresses the character only if the tables are loaded and PresetIdx is above 0;
 * SetSkin, being public, tests the index itself.
 */
#include "game/world/characters/AutoSkinChanger.h"

#include "game/data/Metadata.h"
#include "game/world/characters/SpineSkinChanger.h"

namespace game {

void AutoSkinChanger::Start() {
    const bool canDress = Metadata::InitDone() && PresetIdx > 0;
    GetNode().SetActive(canDress);
    if (canDress) SetSkin();
}

void AutoSkinChanger::SetSkin() {
    if (PresetIdx > 0) GetComponent<SpineSkinChanger>()->SetCharacterSkin(PresetIdx);
}

}  // namespace game
