#pragma once

#include <string>

#include "engine/animation/skeleton/SkeletonAnimation.h"
#include "engine/animation/skeleton/SkeletonGraphic.h"
#include "game/core/Prelude.h"
#include "game/data/story/CharacterPresetInfo.h"

namespace game {

/// Dresses the skeleton of its node, in the world or on a canvas, as one of the character presets: the skins of the
/// preset's body parts and accessories are combined into one. It works on a node that has never been active, too.
class SpineSkinChanger : public Component {
public:
    void Initialize();

    /// Does nothing for the preset that is already worn. An unknown one is logged and leaves the dress as it is.
    void SetCharacterSkin(int characterPresetIdx);
    void ResetSkinDatas();
    void AddSkinDatas(const std::string& slotPartsName, const std::string& skinName);
    /// Combines the parts in the order they were added and shows the result at once.
    void ApplyAllSkins();
    /// Adds one part to the combined skin, unless it is left out or the rig has no such skin.
    void ChangeSkin(const std::string& slotPartName);
    void RefreshSkeletonAttachments();
    /// Forgets the combined skin. The skeleton keeps wearing it, and the preset stays remembered.
    void Reset() { _combinedSkin = nullptr; }

    /// The skeleton and its animations: `changer->Player().SetAnimationName(SpineConst::AnimKey_Happy)`.
    SkeletonPlayer& Player();

protected:
    void Awake() override { Initialize(); }

private:
    Skin& CombinedSkin();

    Ref<SkeletonAnimation> _skeletonAnimation;
    Ref<SkeletonGraphic> _skeletonGraphic;
    OrderedMap<std::string, std::string> _skinPerPartsNames;
    Ptr<const CharacterPresetInfo::Info> _info;
    Shared<Skin> _combinedSkin;
};

}  // namespace game
