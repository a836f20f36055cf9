/*
 * Keeps the pose and slot keys of one figure and turns them into a mesh. BuildMesh gets each
 * bone's transform from BoneMaps and each slot's image from GetAttachment, then adds the images in
 * slot order. A slot remembers its last look-up until its key or the skin changes.
 */
#include "engine/animation/skeleton/Skeleton.h"

namespace engine {

Skeleton::Skeleton(Shared<const SkeletonData> data)
    : data_(std::move(data)), pose_(data_->bones.size()), slots_(data_->slots.size()) {
    SetSlotsToSetupPose();
}

void Skeleton::SetSkin(Shared<const Skin> skin) {
    skin_ = std::move(skin);
    RefreshAttachments();
}

void Skeleton::RefreshAttachments() {
    for (SlotState& slot : slots_) slot.foundKey.reset();
}

Shared<const Attachment> Skeleton::GetAttachment(int slot) const {
    const SlotState& state = slots_.at(slot);
    // An empty foundKey equals no key, not even an empty one, so a reset forces a new look-up. A
    // failed look-up is remembered too.
    if (state.foundKey == state.key) return state.found;

    state.foundKey = state.key;
    // The worn skin goes first; the default skin fills in what it lacks.
    state.found = skin_ ? skin_->GetAttachment(slot, state.key) : nullptr;
    if (state.found) return state.found;
    if (const auto fallback = data_->FindSkin(SkeletonData::kDefaultSkin)) {
        state.found = fallback->GetAttachment(slot, state.key);
    }
    return state.found;
}

void Skeleton::SetBonesToSetupPose() {
    std::ranges::fill(pose_, BonePose());
}

void Skeleton::SetSlotsToSetupPose() {
    for (size_t i = 0; i < slots_.size(); ++i) slots_[i].key = data_->slots[i].key;
}

std::vector<Affine> Skeleton::BoneMaps() const {
    std::vector<Affine> maps;
    maps.reserve(pose_.size());
    for (size_t i = 0; i < pose_.size(); ++i) {
        const SkeletonData::Bone& bone = data_->bones[i];
        const bool isRoot = bone.parent < 0;
        // Set-up positions are in the rig's space, so the parent's is taken off: a bone at (10,
        // 30) under one at (10, 20) rests at (0, 10).
        const Vec2 rest = bone.position - (isRoot ? Vec2(0) : data_->bones.at(bone.parent).position);
        const Affine local = Affine::From(rest + pose_[i].offset, pose_[i].degrees, pose_[i].scale);
        // The parent's map must already be there, so at() throws if a parent comes after its
        // child.
        maps.push_back(isRoot ? local : maps.at(bone.parent) * local);
    }
    return maps;
}

void Skeleton::BuildMesh(Mesh& mesh, Color tint, bool seenMirrored) const {
    const std::vector<Affine> maps = BoneMaps();
    tint.a *= alpha_;
    for (int slot = 0; slot < std::ssize(slots_); ++slot) {
        const Shared<const Attachment> image = GetAttachment(slot);
        if (!image) continue;
        const size_t first = mesh.vertices.size();
        // A readable picture is flipped once more when the viewer mirrors the mesh, so the two
        // cancel out.
        const bool flips = image->mirrored != (image->readable && seenMirrored);
        const Affine onBone = Affine::From(image->center, 0, {flips ? -1 : 1, 1});
        mesh.AddRect(Rect::FromCenter({0, 0}, image->size), tint, image->picture, image->uv);
        // Touches only the vertices from first on, those of this image; it is flipped and placed
        // on the bone before the bone's own map applies.
        mesh.Transform(maps.at(data_->slots[slot].bone) * onBone, first);
    }
}

Rect Skeleton::Bounds() const {
    Mesh mesh;
    BuildMesh(mesh);
    return mesh.Bounds();
}

}  // namespace engine
