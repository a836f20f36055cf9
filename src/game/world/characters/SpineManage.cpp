/*
 * Builds a changed skin in three steps: SetChange copies the base skin, Replace edits the copy for
 * each entry of m_pChangeSprite in order, and RefreshSkeletonAttachments packs it and hands the
 * result to the skeleton. The base skin itself is only read.
 */
#include "game/world/characters/SpineManage.h"

#include "engine/animation/skeleton/SkinAtlas.h"

namespace game {
namespace {

constexpr int kMaxAtlasSize = 2048;
constexpr int kAtlasPadding = 2;

}  // namespace

void SpineManage::SetChange() {
    m_pSkeletonAnimation = GetComponent<SkeletonAnimation>();
    m_pSkeleton = &m_pSkeletonAnimation->GetSkeleton();
    const Skin& base = *m_pSkeleton->Data().FindSkin(baseSkinName);
    m_pNewSkin.Clear();
    m_pNewSkin.AddSkin(base);
    for (const SpineSprite& change : m_pChangeSprite) Replace(base, change);
    RefreshSkeletonAttachments();
}

void SpineManage::Replace(const Skin& base, const SpineSprite& change) {
    const int slot = m_pSkeleton->Data().FindSlot(change.ChangeSlot).value();
    // Here ChangeKey plays no part, as the slot's name serves as the key.
    if (!change.ChangeSprite) return m_pNewSkin.RemoveAttachment(slot, change.ChangeSlot);
    // Remapped from the base and not from the edited copy, so of two entries for the same slot and
    // key the later one simply wins.
    const Attachment remapped = base.GetAttachment(slot, change.ChangeKey)->Remapped(change.ChangeSprite);
    m_pNewSkin.SetAttachment(slot, change.ChangeKey, remapped);
}

void SpineManage::RefreshSkeletonAttachments() {
    AnimationState& state = m_pSkeletonAnimation->State();
    const auto atlas = SkinAtlas::Repack(m_pNewSkin, "Repacked Skin", kMaxAtlasSize, kAtlasPadding);
    runtimeAtlas = atlas;
    // The skeleton gets the atlas's skin, so the working copy can be emptied. It has to be filled
    // again before the next repacking, as SetChange does.
    m_pNewSkin.Clear();
    m_pSkeleton->SetSkin(atlas->RepackedSkin());
    state.Apply(*m_pSkeleton);
}

}  // namespace game
