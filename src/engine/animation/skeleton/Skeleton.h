#pragma once

#include <string>
#include <vector>

#include "engine/animation/skeleton/SkeletonData.h"
#include "engine/render/Mesh.h"

namespace engine {

/// How far a bone is from its set-up pose.
struct BonePose {
    Vec2 offset{0, 0};
    float degrees = 0;
    Vec2 scale{1, 1};
};

/// One figure of a rig: its pose, the skin that it wears and its colour. It measures in the rig's pixels, from the
/// rig's origin.
class Skeleton {
public:
    explicit Skeleton(Shared<const SkeletonData> data);

    const SkeletonData& Data() const { return *data_; }

    Shared<const Skin> GetSkin() const { return skin_; }
    /// An empty skin leaves only the rig's default one.
    void SetSkin(Shared<const Skin> skin);
    /// Forgets the attachments that the slots have looked up; needed after editing the skin that is being worn.
    void RefreshAttachments();

    BonePose& Bone(int index) { return pose_.at(index); }
    const std::vector<BonePose>& Pose() const { return pose_; }
    /// A key that no skin knows shows nothing.
    void SetAttachment(int slot, const std::string& key) { slots_.at(slot).key = key; }
    Shared<const Attachment> GetAttachment(int slot) const;
    void SetBonesToSetupPose();
    void SetSlotsToSetupPose();

    float Alpha() const { return alpha_; }
    void SetAlpha(float alpha) { alpha_ = Clamp01(alpha); }

    /// Adds the figure as it stands now. `seenMirrored` tells that whoever draws the mesh will mirror it.
    void BuildMesh(Mesh& mesh, Color tint = {}, bool seenMirrored = false) const;
    Rect Bounds() const;

private:
    struct SlotState {
        std::string key;
        /// The last look-up, made only when the slot is drawn.
        mutable std::optional<std::string> foundKey;
        mutable Shared<const Attachment> found;
    };

    std::vector<Affine> BoneMaps() const;

    Shared<const SkeletonData> data_;
    Shared<const Skin> skin_;
    std::vector<BonePose> pose_;
    std::vector<SlotState> slots_;
    float alpha_ = 1;
};

}  // namespace engine
