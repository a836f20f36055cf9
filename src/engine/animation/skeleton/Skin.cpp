/*
 * Stores a skin's attachments by slot and key, as shared objects that are replaced rather than
 * changed.
 */
#include "engine/animation/skeleton/Skin.h"

namespace engine {

Attachment Attachment::Remapped(const Sprite& sprite) const {
    // The uv is left at its default, the whole picture, since the old part belonged to the old
    // image.
    return {.picture = sprite.GetPicture(),
            .center = center,
            .size = sprite.Size(),
            .mirrored = mirrored,
            .readable = readable};
}

Shared<const Attachment> Skin::GetAttachment(int slot, const std::string& key) const {
    const auto found = attachments_.find({slot, key});
    return found == attachments_.end() ? nullptr : found->second;
}

void Skin::SetAttachment(int slot, std::string key, const Attachment& attachment) {
    attachments_[{slot, std::move(key)}] = MakeShared<const Attachment>(attachment);
}

void Skin::AddSkin(const Skin& other) {
    // Shares the other skin's attachment objects instead of copying them.
    for (const auto& [key, attachment] : other.attachments_) attachments_[key] = attachment;
}

}  // namespace engine
