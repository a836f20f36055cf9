/*
 * Loads rigs once per address, shares them through an engine system, and finds their parts by name
 * with linear searches.
 */
#include "engine/animation/skeleton/SkeletonData.h"

#include <fmt/format.h>

#include "engine/animation/skeleton/RigReader.h"
#include "engine/assets/Assets.h"
#include "engine/scene/Engine.h"

namespace engine {
namespace {

struct LoadedRigs {
    std::map<std::string, Shared<const SkeletonData>> byAddress;
};

template <class T>
std::optional<int> IndexOf(const std::vector<T>& list, std::string_view name) {
    // The first of several equal names wins.
    const auto found = std::ranges::find(list, name, &T::name);
    if (found == list.end()) return std::nullopt;
    return static_cast<int>(found - list.begin());
}

// Handed to the rig reader as its way to get files, so a missing file surfaces as a RigError from
// Load.
std::string ReadRigFile(const std::string& address) {
    const std::optional<TextAsset> file = Assets::LoadText(address);
    if (!file) throw RigError(fmt::format("There is no rig file {}", address));
    return file->text;
}

}  // namespace

Shared<const SkeletonData> SkeletonData::Load(const std::string& address) {
    // Creates an empty entry for a new address. When reading throws, the entry stays empty, so the
    // next call tries again.
    Shared<const SkeletonData>& rig = Engine::System<LoadedRigs>().byAddress[address];
    if (!rig) rig = MakeShared<const SkeletonData>(ReadRig(address, ReadRigFile));
    return rig;
}

std::optional<int> SkeletonData::FindBone(std::string_view name) const {
    return IndexOf(bones, name);
}

std::optional<int> SkeletonData::FindSlot(std::string_view name) const {
    return IndexOf(slots, name);
}

// The answer points into the skins list, so it holds only while that list is not changed.
Ptr<const Skin> SkeletonData::FindSkin(std::string_view name) const {
    const auto found = std::ranges::find(skins, name, &Skin::Name);
    return found == skins.end() ? nullptr : &*found;
}

Ptr<const SkeletonClip> SkeletonData::FindAnimation(std::string_view name) const {
    const auto found = std::ranges::find(animations, name, &SkeletonClip::name);
    return found == animations.end() ? nullptr : &*found;
}

}  // namespace engine
