#pragma once

#include <map>
#include <string>

#include "engine/render/Sprite.h"

namespace engine {

/// An image that a slot can show, placed relative to the slot's bone in the rig's pixels.
struct Attachment {
    Ptr<const Picture> picture;
    /// The part of the picture that is shown.
    Rect uv{0, 0, 1, 1};
    Vec2 center{0, 0}, size{0, 0};
    bool mirrored = false;
    /// Reads the right way round on a mirrored figure too, as a question mark must.
    bool readable = false;

    /// The same placement with another image, at that image's own size.
    Attachment Remapped(const Sprite& sprite) const;
};

/// A named set of attachments, each under a slot's index and a key. Animations switch slots between keys, and the skin
/// decides what each key looks like, so one animation serves every character.
class Skin {
public:
    using Key = std::pair<int, std::string>;
    using Attachments = std::map<Key, Shared<const Attachment>>;

    explicit Skin(std::string name) : name_(std::move(name)) {}

    const std::string& Name() const { return name_; }
    const Attachments& All() const { return attachments_; }
    /// Empty when the skin has none there.
    Shared<const Attachment> GetAttachment(int slot, const std::string& key) const;
    void SetAttachment(int slot, std::string key, const Attachment& attachment);
    void RemoveAttachment(int slot, const std::string& key) { attachments_.erase({slot, key}); }
    /// Takes over all attachments of the other skin, which win over those already here.
    void AddSkin(const Skin& other);
    void Clear() { attachments_.clear(); }

private:
    std::string name_;
    Attachments attachments_;
};

}  // namespace engine
