#pragma once

#include <string>
#include <vector>

#include "engine/animation/skeleton/SkeletonAnimation.h"
#include "game/core/Prelude.h"

namespace game {

/// One image of a skin to replace.
struct SpineSprite {
    /// Empty removes the slot's attachment that is named like the slot.
    Sprite ChangeSprite;
    std::string ChangeSlot;
    std::string ChangeKey;
};

/// An artist's tool for trying new pictures on a character: it copies one of the rig's skins, swaps images in it and
/// packs the result into one atlas.
class SpineManage : public Component {
public:
    std::string baseSkinName;
    std::vector<SpineSprite> m_pChangeSprite;
    /// The result of the last repacking.
    Ptr<const Picture> runtimeAtlas;

    /// Throws for an unknown skin, slot or key.
    void SetChange();
    /// Repacks the edited skin and puts it on the skeleton.
    void RefreshSkeletonAttachments();

private:
    void Replace(const Skin& base, const SpineSprite& change);

    Ref<SkeletonAnimation> m_pSkeletonAnimation;
    Ptr<Skeleton> m_pSkeleton;
    Skin m_pNewSkin{"Custom Skin"};
};

}  // namespace game
