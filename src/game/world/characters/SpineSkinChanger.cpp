/*
 * Dresses a skeleton by merging one skin per body part into a single combined skin.
 * SetCharacterSkin clears the part table, fills it from the preset's columns in dressing order,
 * and ApplyAllSkins then looks up the skin of each part, merges it and puts the result on the
 * skeleton. The table and the combined skin outlive a call, so ResetSkinDatas has to run before
 * the parts of a new dress are added, or the old ones stay mixed in.
 */
#include "game/world/characters/SpineSkinChanger.h"

#include "game/data/Metadata.h"
#include "game/world/characters/DressingOrder.h"

namespace game {
namespace {

constexpr std::string_view kLeftOut = "-1";

}  // namespace

void SpineSkinChanger::Initialize() {
    _skeletonAnimation = GetComponent<SkeletonAnimation>();
    _skeletonGraphic = GetComponent<SkeletonGraphic>();
    _skinPerPartsNames.Clear();
}

SkeletonPlayer& SpineSkinChanger::Player() {
    // Searches again while neither component is known, which covers a call made before Awake has
    // run. The node must carry one of the two.
    if (!_skeletonAnimation && !_skeletonGraphic) {
        _skeletonAnimation = GetComponent<SkeletonAnimation>();
        _skeletonGraphic = GetComponent<SkeletonGraphic>();
    }
    if (_skeletonAnimation) return *_skeletonAnimation;
    return *_skeletonGraphic;
}

void SpineSkinChanger::SetCharacterSkin(int characterPresetIdx) {
    if (_info && _info->idx == characterPresetIdx) return;
    // An unknown index leaves _info null and the table untouched, so the next call for the earlier
    // preset dresses again instead of returning early.
    _info = Metadata::CharacterPreset.GetInfo(characterPresetIdx);
    if (!_info) return;

    ResetSkinDatas();
    for (const int part : kGameDressingOrder) {
        const auto& [name, column] = kDressedParts.at(part);
        AddSkinDatas(name, (*_info).*column);
    }
    ApplyAllSkins();
}

void SpineSkinChanger::ResetSkinDatas() {
    _skinPerPartsNames.Clear();
    _combinedSkin = nullptr;
}

void SpineSkinChanger::AddSkinDatas(const std::string& slotPartsName, const std::string& skinName) {
    _skinPerPartsNames.Set(slotPartsName, skinName);
}

Skin& SpineSkinChanger::CombinedSkin() {
    if (!_combinedSkin) _combinedSkin = MakeShared<Skin>("combined Skin");
    return *_combinedSkin;
}

void SpineSkinChanger::ApplyAllSkins() {
    for (const auto& [part, value] : _skinPerPartsNames) ChangeSkin(part);

    Skeleton& skeleton = Player().GetSkeleton();
    skeleton.SetSkin(_combinedSkin);
    Player().State().Apply(skeleton);
    RefreshSkeletonAttachments();
}

void SpineSkinChanger::ChangeSkin(const std::string& slotPartName) {
    const std::string& value = _skinPerPartsNames.At(slotPartName);
    if (value.empty() || value == kLeftOut) return;
    // Skins are addressed as part/value: the part "hair" with the value "3" looks for "hair/3".
    if (const auto skin = Player().GetSkeleton().Data().FindSkin(slotPartName + "/" + value)) {
        CombinedSkin().AddSkin(*skin);
    }
}

void SpineSkinChanger::RefreshSkeletonAttachments() {
    Player().GetSkeleton().RefreshAttachments();
}

}  // namespace game
