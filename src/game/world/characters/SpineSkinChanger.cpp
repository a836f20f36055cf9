#include "game/world/characters/SpineSkinChanger.h"

#include "game/data/Metadata.h"

namespace game {
namespace {

using Preset = CharacterPresetInfo::Info;

/// In dressing order: a later part wins. The game dresses in the preset table's column order, so acc_eye_area (the
/// cheeks) comes last; SpineSkinTester dresses it straight after the glasses. A preset looks different in the two only
/// where a cheek skin and a later accessory fill the same slot.
constexpr std::pair<const char*, std::string Preset::*> kParts[] = {
    {"skin", &Preset::skin},
    {"eyebrow", &Preset::eyebrow},
    {"eye", &Preset::eye},
    {"nose", &Preset::nose},
    {"mouth", &Preset::mouth},
    {"hair", &Preset::hair},
    {"furry_part", &Preset::furry_part},
    {"costume_top", &Preset::costume_top},
    {"costume_bottom", &Preset::costume_bottom},
    {"acc_glasses", &Preset::acc_glasses},
    {"acc_mustache", &Preset::acc_mustache},
    {"acc_cap", &Preset::acc_cap},
    {"acc_necktie", &Preset::acc_necktie},
    {"acc_apron", &Preset::acc_apron},
    {"acc_eye_area", &Preset::acc_eye_area},
};
constexpr std::string_view kLeftOut = "-1";

}  // namespace

void SpineSkinChanger::Initialize() {
    _skeletonAnimation = GetComponent<SkeletonAnimation>();
    _skeletonGraphic = GetComponent<SkeletonGraphic>();
    _skinPerPartsNames.Clear();
}

SkeletonPlayer& SpineSkinChanger::Player() {
    if (!_skeletonAnimation && !_skeletonGraphic) {
        _skeletonAnimation = GetComponent<SkeletonAnimation>();
        _skeletonGraphic = GetComponent<SkeletonGraphic>();
    }
    if (_skeletonAnimation) return *_skeletonAnimation;
    return *_skeletonGraphic;
}

void SpineSkinChanger::SetCharacterSkin(int characterPresetIdx) {
    if (_info && _info->idx == characterPresetIdx) return;
    _info = Metadata::CharacterPreset.GetInfo(characterPresetIdx);
    if (!_info) return;

    ResetSkinDatas();
    for (const auto& [part, value] : kParts) AddSkinDatas(part, (*_info).*value);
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
    if (const auto skin = Player().GetSkeleton().Data().FindSkin(slotPartName + "/" + value)) {
        CombinedSkin().AddSkin(*skin);
    }
}

void SpineSkinChanger::RefreshSkeletonAttachments() {
    Player().GetSkeleton().RefreshAttachments();
}

}  // namespace game
