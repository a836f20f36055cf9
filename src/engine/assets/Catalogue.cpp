/*
 * Fills the catalogue from the packer's index, a text file with one asset per line and its kind in
 * the first field. The constructor splits the whole text into rows and passes each to the function
 * for its kind; rows of other kinds are passed over, but a font looks through them again for its
 * outlines. Fonts and outlines point at entries of the material table, which works because a map
 * never moves its elements.
 */
#include "engine/assets/Catalogue.h"

#include <fmt/format.h>

#include <charconv>

#include "engine/base/TextFile.h"
#include "engine/scene/Engine.h"

namespace engine {
namespace {

using Fields = std::vector<std::string_view>;

/// A row for each line, with fields between "|".
std::vector<Fields> Rows(std::string_view text) {
    std::vector<Fields> rows;
    for (const std::string_view line : ContentLines(text)) rows.push_back(SplitFields(line, '|'));
    return rows;
}

/// 0 when the field does not start with one.
int WholeNumber(std::string_view field) {
    // Stays 0 when from_chars finds no digits: "12px" gives 12 and "px" gives 0.
    int number = 0;
    std::from_chars(field.data(), field.data() + field.size(), number);
    return number;
}

// A row with too few fields throws from at. The reference holds only until the next location is
// added.
const AssetLocation& AddLocation(Catalogue& catalogue, const Fields& row, AssetType type) {
    return catalogue.locations.emplace_back(
        AssetLocation{std::string(row.at(1)), std::string(row.at(2)), type, std::string(row.at(3))});
}

void AddSprite(Catalogue& catalogue, const Fields& row) {
    const auto number = [&](size_t field) { return LeadingNumber(row.at(field)); };
    const AssetLocation& location = AddLocation(catalogue, row, AssetType::Sprite);
    SpritePicture& picture = catalogue.sprites[location.primaryKey];
    picture.name = Assets::ShortName(location.primaryKey);
    picture.file = Assets::Folder() / location.internalId;
    picture.size = {number(4), number(5)};
    picture.density = number(6);
    picture.border = {number(7), number(8), number(9), number(10)};
    // A catalogue from before the packer listed them leaves the size in texels unknown.
    if (row.size() > 12) picture.texels = {WholeNumber(row[11]), WholeNumber(row[12])};
    // The first sprite with a short name keeps it; later ones are reached by address only.
    catalogue.namedSprites.try_emplace(picture.name, picture);
}

void AddSound(Catalogue& catalogue, const Fields& row) {
    const AssetLocation& location = AddLocation(catalogue, row, AssetType::Sound);
    catalogue.sounds.try_emplace(location.primaryKey, Assets::ShortName(location.primaryKey),
                                 Assets::Folder() / location.internalId, LeadingNumber(row.at(4)));
}

void AddFont(Catalogue& catalogue, const Fields& row, const std::vector<Fields>& allRows) {
    const std::string address(row.at(1)), name = Assets::ShortName(address);
    FontMaterial& plain = catalogue.materials[fmt::format("{}[{} Material]", address, name)];
    plain.name = name + " Material";
    const Font& font = catalogue.fonts[address] = {name, std::string(row.at(3)), &plain};
    // The first font in the index becomes the default.
    if (!catalogue.defaultFont) catalogue.defaultFont = &font;

    // Searches all rows, so outlines may stand before or after the font.
    for (const Fields& outline : allRows) {
        if (outline.at(0) != "outline") continue;
        const std::string materialAddress = fmt::format("{}{}.mat", row.at(2), outline.at(1));
        // Read as hexadecimal, so "ff8000" gives red 255, green 128 and blue 0; stoul throws when
        // no digits lead the field.
        const auto rgb = static_cast<uint32_t>(std::stoul(std::string(outline.at(2)), nullptr, 16));
        const FontMaterial& material =
            catalogue.materials[materialAddress] = {Assets::ShortName(materialAddress), Color::Hex(rgb),
                                                    LeadingNumber(outline.at(3)), LeadingNumber(outline.at(4))};
        // Keeps the entry of the first font, so the presets stay those of the default font.
        catalogue.outlines.try_emplace(std::string(outline.at(1)), &material);
    }
}

}  // namespace

Catalogue::Catalogue() {
    // A missing index gives an empty catalogue without an error; Assets::RequireContent is what
    // reports it.
    const std::string index = ReadFile(Assets::Folder() / kIndexFile).value_or("");
    // The fields are string views, so the index text must outlive the rows.
    const std::vector<Fields> rows = Rows(index);
    for (const Fields& row : rows) {
        if (row.at(0) == "sprite") AddSprite(*this, row);
        if (row.at(0) == "sound") AddSound(*this, row);
        if (row.at(0) == "font") AddFont(*this, row, rows);
    }
}

Catalogue& Catalogue::Current() {
    return Engine::System<Catalogue>();
}

}  // namespace engine
