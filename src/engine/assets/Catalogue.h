#pragma once

#include <map>
#include <set>

#include "engine/assets/Assets.h"

namespace engine {

/// The engine system behind Assets: the packer's index, read on first use, and the registered templates.
struct Catalogue {
    template <class T>
    using ByName = std::map<std::string, T, std::less<>>;

    static constexpr const char* kIndexFile = "catalogue.txt";

    Catalogue();
    static Catalogue& Current();

    std::vector<AssetLocation> locations;
    // By address.
    ByName<SpritePicture> sprites;
    ByName<AudioClip> sounds;
    ByName<Template> templates;
    ByName<Font> fonts;
    ByName<FontMaterial> materials;
    // By short name.
    ByName<Sprite> namedSprites;
    ByName<Template> namedTemplates;
    /// The default font's, by preset.
    ByName<Ptr<const FontMaterial>> outlines;
    Ptr<const Font> defaultFont;
    std::set<std::string> missingSprites;
};

}  // namespace engine
