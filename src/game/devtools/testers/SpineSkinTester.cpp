/*
 * Collects named part skins in one combined skin and puts a copy of it on the skeleton. The ways
 * in differ in what they start from: a preset and ChangeAllSkin begin with an empty skin, while
 * ChangeSkin adds to the one already there. Awake has to fill the preset table before a preset can
 * be looked up.
 */
#include "game/devtools/testers/SpineSkinTester.h"

#include "game/core/utils/ValueUtil.h"
#include "game/data/reader/CSVReader.h"
#include "game/world/characters/DressingOrder.h"

namespace game::devtools {
namespace {

using Preset = CharacterPresetInfo::Info;

constexpr char kCombinedName[] = "combinedSkin";

}  // namespace

void SpineSkinTester::Awake() {
    OnValidate();
    CSVReader::FishKey = CSVReader::BuildKey();
    _datas.Parsing(CSVReader::Read(_datas.AssetName()));
    for (const auto& preset : _datas.GetAllInfos()) Presets.push_back(std::to_string(preset->idx));
}

void SpineSkinTester::OnValidate() {
    if (!_skeletonAnimation) _skeletonAnimation = GetComponent<SkeletonAnimation>();
    // The graphic is sought only when there is no SkeletonAnimation, which Figure prefers in the
    // same way.
    if (!_skeletonAnimation) _skeletonGraphic = GetComponent<SkeletonGraphic>();
}

void SpineSkinTester::Reset() {
    OnValidate();
    _currentSkin = MakeShared<Skin>("new skin");
    _currentSkin->AddSkin(SkinNamed("prefab"));
}

void SpineSkinTester::ChangeSkinByData(const std::string& idx) {
    const Preset& preset = *_datas.GetInfo(ValueUtil::ToInt(idx));
    _combinedSkin = MakeShared<Skin>(kCombinedName);
    // The list decides the order in which parts are added; the preset only supplies each part's
    // skin name, through a pointer to its column.
    for (const int part : kTesterDressingOrder) {
        const auto& [name, column] = kDressedParts.at(part);
        ChangeSkinByData(name, preset.*column);
    }
    WearCombinedSkin();
}

void SpineSkinTester::ChangeSkinByData(const std::string& skinPartName, const std::string& skinName) {
    if (skinName.empty() || skinName == "-1") return;
    // Part "hat" with skin "3" looks up "hat/3", and a name that the rig lacks throws.
    CombinedSkin().AddSkin(SkinNamed(skinPartName + "/" + skinName));
}

void SpineSkinTester::ChangeAllSkin() {
    _combinedSkin = MakeShared<Skin>(kCombinedName);
    for (const auto& [part, skinName] : SkinSetNameInputs) ChangeSkinByData(part, skinName);
    WearCombinedSkin();
}

void SpineSkinTester::ChangeSkinSet(const std::string& skinSlotName) {
    if (!_currentSkin) Reset();
    ChangeSkin(skinSlotName);
}

void SpineSkinTester::ChangeSkin(const std::string& skinSlotName) {
    ChangeSkinByData(skinSlotName, SkinSetNameInputs.At(skinSlotName));
    WearCombinedSkin();
}

SkeletonPlayer& SpineSkinTester::Figure() {
    if (_skeletonAnimation) return *_skeletonAnimation;
    return *_skeletonGraphic;
}

const Skin& SpineSkinTester::SkinNamed(const std::string& name) {
    const Ptr<const Skin> skin = Figure().GetSkeleton().Data().FindSkin(name);
    if (!skin) throw std::invalid_argument("The rig has no skin " + name);
    return *skin;
}

Skin& SpineSkinTester::CombinedSkin() {
    // Made on first use, so ChangeSkin works before anything was worn; it then starts from the
    // look that Reset chose, if there is one.
    if (_combinedSkin) return *_combinedSkin;
    _combinedSkin = MakeShared<Skin>(kCombinedName);
    if (_currentSkin) _combinedSkin->AddSkin(*_currentSkin);
    return *_combinedSkin;
}

void SpineSkinTester::WearCombinedSkin() {
    Skeleton& skeleton = Figure().GetSkeleton();
    // Wears a copy, so parts added to the combined skin later stay unseen until the next call.
    skeleton.SetSkin(MakeShared<Skin>(CombinedSkin()));
    // Slots can still hold attachments of the old skin. The setup pose clears them out, and
    // applying the animation afterwards puts its own pose back on top.
    skeleton.SetSlotsToSetupPose();
    Figure().State().Apply(skeleton);
}

}  // namespace game::devtools
