#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/Template.h"
#include "engine/audio/AudioClip.h"
#include "engine/render/Sprite.h"
#include "engine/text/Font.h"

namespace engine {

enum class AssetType { Template, Sprite, Sound };

struct AssetLocation {
    /// The address, such as "Items/apple.png" or "sfx/merge1.wav".
    std::string primaryKey;
    /// The load path, such as "art/Items/apple.pixels".
    std::string internalId;
    AssetType type = AssetType::Template;
    std::string label;
};

struct TextAsset {
    std::string name;
    std::string text;
};

/// The current engine's asset catalogue: what the content packer wrote to the asset folder, and the templates that the
/// game registered. Every load answers at once, with an empty result for an unknown address; pixels and samples are
/// read only when first drawn or played.
class Assets {
public:
    /// "assets", beside the folder of the running program.
    static std::filesystem::path Folder();
    /// Throws, with a line fit for the player, when the packed content is not there.
    static void RequireContent();

    /// The assets of one type that carry any of the labels, in catalogue order.
    static std::vector<AssetLocation> Locate(const std::vector<std::string>& labels, AssetType type);
    /// The last segment of an address, up to its first dot.
    static std::string ShortName(std::string_view address);

    static Sprite LoadSprite(std::string_view address);
    /// By short name, without the warning of Sprite::Named.
    static Sprite FindSprite(std::string_view name);
    /// The names for which Sprite::Named had no picture, sorted.
    static std::vector<std::string> MissingSprites();
    static Ptr<const AudioClip> LoadSound(std::string_view address);
    static std::vector<Ptr<const AudioClip>> LoadSounds(const std::string& label);
    static Ptr<const Font> LoadFont(std::string_view address);
    static Ptr<const FontMaterial> LoadFontMaterial(std::string_view address);
    /// Any file below the asset folder, such as "DataTextAssets/Define.txt" or "rigs/cat.json".
    static std::optional<TextAsset> LoadText(std::string_view address);

    /// `RegisterTemplate("Popup/Common_Popup.prefab", "prefabs_ui", BuildCommonPopup)`. Throws for a taken address.
    static void RegisterTemplate(std::string address, std::string label, Template::Builder build);
    static Template LoadTemplate(std::string_view address);
    /// The first one registered with this short name.
    static Template FindTemplate(std::string_view name);
    static Ref<Node> Instantiate(std::string_view address, Ref<Node> parent = nullptr, Keep keep = Keep::Local);
    /// Destroys an instance of a template; false, and nothing happens, for any other node.
    static bool ReleaseInstance(Ref<Node> instance);
};

}  // namespace engine
