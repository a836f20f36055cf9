/*
 * Maps the short names of prefabs under a fixed set of labels to their catalogue locations, and
 * loads or instantiates them through that map. LoadPaths must run before a name can be found.
 * Sounds bypass the map and are loaded by address.
 */
#include "game/core/assets/AddressableManager.h"

#include "game/core/Debug.h"

namespace game {

Task<> AddressableManager::LoadPaths() {
    const std::vector<std::string> labels{"prefabs_ui",      "prefabs_common",   "prefabs_ingame",
                                          "prefabs_outgame", "prefabs_tutorial", "effect"};
    // Without this a second call would keep the old locations, because try_emplace never
    // overwrites.
    _prefabPaths.clear();
    for (const AssetLocation& location : Assets::Locate(labels, AssetType::Template)) {
        _prefabPaths.try_emplace(Assets::ShortName(location.primaryKey), location);
    }
    co_return;
}

Ref<Node> AddressableManager::InstantiateAsync(const std::string& prefabName, Ref<Node> parent,
                                               bool instantiateInWorldSpace) const {
    const Template prefab = LoadAssetAsync(prefabName);
    // LoadAssetAsync has already logged a name that is not in the table.
    if (!prefab) return nullptr;
    return prefab.Instantiate(std::move(parent), instantiateInWorldSpace ? Keep::World : Keep::Local);
}

Template AddressableManager::LoadAssetAsync(const std::string& prefabName) const {
    const auto found = _prefabPaths.find(prefabName);
    if (found != _prefabPaths.end()) return Assets::LoadTemplate(found->second.primaryKey);
    Debug::LogError(prefabName + "에 해당하는 프리팹이 없습니다.");
    return nullptr;
}

Ptr<const AudioClip> AddressableManager::LoadSound(const std::string& path) const {
    const Ptr<const AudioClip> clip = Assets::LoadSound(path + ".wav");
    // The .ogg file is tried only when there is no .wav.
    return clip ? clip : Assets::LoadSound(path + ".ogg");
}

}  // namespace game
