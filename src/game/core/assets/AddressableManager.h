#pragma once

#include <optional>
#include <string>
#include <unordered_map>

#include "engine/assets/Assets.h"
#include "game/core/Singleton.h"

namespace game {

/// The game's door to the asset catalogue: templates by their short name, other assets by path. Despite the names,
/// every load answers at once; an unknown asset gives an empty result.
class AddressableManager : public Singleton<AddressableManager> {
public:
    void Init() { LoadPaths().Forget(); }
    /// Builds the name table from the templates registered so far. Of two with one name the first wins.
    Task<> LoadPaths();

    // These two log a name that is not in the table.
    Ref<Node> InstantiateAsync(const std::string& prefabName, Ref<Node> parent = nullptr,
                               bool instantiateInWorldSpace = false) const;
    Template LoadAssetAsync(const std::string& prefabName) const;

    /// By exact address. T is Template, Sprite, Ptr<const AudioClip> or std::optional<TextAsset>.
    template <class T>
    T LoadAssetAsync(const std::string& sourcePullPath) const {
        if constexpr (std::is_same_v<T, Template>)
            return Assets::LoadTemplate(sourcePullPath);
        else if constexpr (std::is_same_v<T, Sprite>)
            return Assets::LoadSprite(sourcePullPath);
        else if constexpr (std::is_same_v<T, Ptr<const AudioClip>>)
            return Assets::LoadSound(sourcePullPath);
        else
            return Assets::LoadText(sourcePullPath);
    }
    // Paths are addresses without their extension.
    std::optional<TextAsset> LoadTextAsset(const std::string& path) const { return Assets::LoadText(path + ".txt"); }
    Ptr<const AudioClip> LoadSound(const std::string& path) const;
    Sprite GetSprite(const std::string& path) const { return Assets::LoadSprite(path + ".png"); }
    Sprite GetSprite(const AssetLocation& location) const { return Assets::LoadSprite(location.primaryKey); }

private:
    std::unordered_map<std::string, AssetLocation> _prefabPaths;
};

}  // namespace game
