#pragma once

#include "engine/animation/skeleton/SkeletonAnimation.h"
#include "engine/animation/skeleton/SkeletonGraphic.h"
#include "engine/base/OrderedMap.h"
#include "game/core/Prelude.h"
#include "game/data/story/CharacterPresetInfo.h"

namespace game::devtools {

/// Dresses the skeleton of its node as a preset, or from parts chosen by hand. It reads the preset table itself, so it
/// needs nothing of the game's start-up. Unlike the game's own dresser it throws for a skin that the rig lacks.
class SpineSkinTester : public Component {
public:
    /// One of Presets.
    void ChangeSkinByData(const std::string& idx);
    /// Adds a part to the combined skin without showing it yet; an empty name or "-1" leaves it out.
    void ChangeSkinByData(const std::string& skinPartName, const std::string& skinName);
    /// Wears SkinSetNameInputs and nothing else.
    void ChangeAllSkin();
    /// ChangeSkin for a cat that may not be dressed yet, which then starts from the rig's sample look.
    void ChangeSkinSet(const std::string& skinSlotName);
    /// Puts one part of SkinSetNameInputs on top of what is worn.
    void ChangeSkin(const std::string& skinSlotName);
    /// Finds the node's skeleton component, unless it is known.
    void OnValidate();
    /// Makes the rig's sample look the one to start from.
    void Reset();

    /// Part name to skin name.
    OrderedMap<std::string, std::string> SkinSetNameInputs;
    std::vector<std::string> Presets;

protected:
    void Awake() override;

private:
    SkeletonPlayer& Figure();
    const Skin& SkinNamed(const std::string& name);
    Skin& CombinedSkin();
    void WearCombinedSkin();

    Ref<SkeletonAnimation> _skeletonAnimation;
    Ref<SkeletonGraphic> _skeletonGraphic;
    Shared<Skin> _currentSkin, _combinedSkin;
    CharacterPresetInfo _datas;
};

}  // namespace game::devtools
