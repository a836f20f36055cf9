#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/skeleton/SkeletonClip.h"
#include "engine/animation/skeleton/Skin.h"

namespace engine {

/// A rig, shared by all skeletons that play it: bones, slots, skins and animations. docs/characters.md describes the
/// file format.
struct SkeletonData {
    struct Bone {
        std::string name;
        /// An earlier bone; -1 for a root.
        int parent = -1;
        /// In the set-up pose, from the rig's origin.
        Vec2 position{0, 0};
    };
    struct Slot {
        std::string name;
        int bone = 0;
        /// What it shows in the set-up pose.
        std::string key;
    };
    /// The skin that supplies whatever the worn one lacks.
    static constexpr std::string_view kDefaultSkin = "default";

    /// A rig of the asset folder, such as "rigs/cat.rig"; read once. Throws when it is missing or faulty.
    static Shared<const SkeletonData> Load(const std::string& address);

    std::optional<int> FindBone(std::string_view name) const;
    std::optional<int> FindSlot(std::string_view name) const;
    Ptr<const Skin> FindSkin(std::string_view name) const;
    Ptr<const SkeletonClip> FindAnimation(std::string_view name) const;

    std::vector<Bone> bones;
    /// In drawing order, bottom first.
    std::vector<Slot> slots;
    std::vector<Skin> skins;
    std::vector<SkeletonClip> animations;
};

}  // namespace engine
