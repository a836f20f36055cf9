/*
 * Answers asset requests from the current engine's catalogue, and reads text files straight from
 * the asset folder. Most loads are a lookup by address or by short name that turns a miss into an
 * empty result. Templates come from the running program instead of the packed index: registering
 * one enters it by address, by short name and in the list of locations, which the later loads and
 * searches use.
 */
#include "engine/assets/Assets.h"

#include "engine/assets/Catalogue.h"
#include "engine/base/TextFile.h"

namespace engine {
namespace {

// The pointer leads into the table itself, so it holds only as long as the entry does.
template <class T>
Ptr<const T> Lookup(const Catalogue::ByName<T>& table, std::string_view key) {
    const auto found = table.find(key);
    return found == table.end() ? nullptr : &found->second;
}

// For handle types, whose default value stands for nothing found.
template <class T>
T HandleOf(const Catalogue::ByName<T>& table, std::string_view key) {
    const Ptr<const T> found = Lookup(table, key);
    return found ? *found : T();
}

}  // namespace

std::filesystem::path Assets::Folder() {
    // Worked out once, from the program's real path: /games/demo/bin/demo gives
    // /games/demo/assets.
    static const auto folder = std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path() / "assets";
    return folder;
}

void Assets::RequireContent() {
    // The index stands for the whole content; the files that it lists are not checked.
    if (ReadFile(Folder() / Catalogue::kIndexFile)) return;
    throw std::runtime_error("the game's assets are missing from " + Folder().string());
}

std::vector<AssetLocation> Assets::Locate(const std::vector<std::string>& labels, AssetType type) {
    std::vector<AssetLocation> found;
    for (const AssetLocation& location : Catalogue::Current().locations) {
        if (location.type == type && std::ranges::count(labels, location.label) > 0) found.push_back(location);
    }
    return found;
}

std::string Assets::ShortName(std::string_view address) {
    // Without a slash, rfind gives npos, and adding 1 wraps it to 0, so the whole address is the
    // segment. "Items/apple.png" gives "apple", and "a.b.c" gives "a".
    const std::string_view segment = address.substr(address.rfind('/') + 1);
    return std::string(segment.substr(0, segment.find('.')));
}

Sprite Assets::LoadSprite(std::string_view address) {
    const Ptr<const SpritePicture> picture = Lookup(Catalogue::Current().sprites, address);
    return picture ? Sprite(*picture) : Sprite();
}

Sprite Assets::FindSprite(std::string_view name) {
    return HandleOf(Catalogue::Current().namedSprites, name);
}

std::vector<std::string> Assets::MissingSprites() {
    const std::set<std::string>& names = Catalogue::Current().missingSprites;
    return {names.begin(), names.end()};
}

Ptr<const AudioClip> Assets::LoadSound(std::string_view address) {
    return Lookup(Catalogue::Current().sounds, address);
}

std::vector<Ptr<const AudioClip>> Assets::LoadSounds(const std::string& label) {
    std::vector<Ptr<const AudioClip>> clips;
    for (const AssetLocation& location : Locate({label}, AssetType::Sound))
        clips.push_back(LoadSound(location.primaryKey));
    return clips;
}

Ptr<const Font> Assets::LoadFont(std::string_view address) {
    return Lookup(Catalogue::Current().fonts, address);
}

Ptr<const FontMaterial> Assets::LoadFontMaterial(std::string_view address) {
    return Lookup(Catalogue::Current().materials, address);
}

std::optional<TextAsset> Assets::LoadText(std::string_view address) {
    const std::filesystem::path path = std::filesystem::path(address).lexically_normal();
    // Normalizing folds inner steps, so a path that leaves the folder shows it in its first part:
    // "rigs/../../x" becomes "../x" and is refused.
    if (path.empty() || path.is_absolute() || *path.begin() == "..") return std::nullopt;
    std::optional<std::string> text = ReadFile(Folder() / path);
    if (!text) return std::nullopt;
    return TextAsset{ShortName(address), std::move(*text)};
}

void Assets::RegisterTemplate(std::string address, std::string label, Template::Builder build) {
    Catalogue& catalogue = Catalogue::Current();
    const Template recipe(ShortName(address), std::move(build));
    // Tested before the other tables are touched, so a refused template leaves no trace in them.
    if (!catalogue.templates.emplace(address, recipe).second) {
        throw std::invalid_argument("Two templates have the address " + address);
    }
    // Does nothing when the short name is taken, which keeps the first one registered.
    catalogue.namedTemplates.emplace(recipe.Name(), recipe);
    catalogue.locations.push_back({address, "templates/" + address, AssetType::Template, std::move(label)});
}

Template Assets::LoadTemplate(std::string_view address) {
    return HandleOf(Catalogue::Current().templates, address);
}

Template Assets::FindTemplate(std::string_view name) {
    return HandleOf(Catalogue::Current().namedTemplates, name);
}

Ref<Node> Assets::Instantiate(std::string_view address, Ref<Node> parent, Keep keep) {
    const Template recipe = LoadTemplate(address);
    // An empty template has no recipe to build from, so an unknown address must stop here.
    if (!recipe) return nullptr;
    return recipe.Instantiate(std::move(parent), keep);
}

bool Assets::ReleaseInstance(Ref<Node> instance) {
    // Only the root of an instance carries the mark, so a node inside one is refused too.
    if (!instance || !Template::Of(*instance)) return false;
    instance->Destroy();
    return true;
}

}  // namespace engine
