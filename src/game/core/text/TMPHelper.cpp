/*
 * Reads a preset back from a material's name by stripping the font name, the instance mark and all
 * whitespace, then matching the rest: "ONE_NISHIKI_TEKI_NOTO Outline_Blue (Instance)" shrinks to
 * "Outline_Blue", then to "Blue".
 */
#include "game/core/text/TMPHelper.h"

#include <charconv>

#include "game/core/text/MaterialPresetHelper.h"

namespace game::TMPHelper {
namespace {

void RemoveAll(std::string& text, std::string_view fragment) {
    for (size_t at = text.find(fragment); at != text.npos; at = text.find(fragment, at))
        text.erase(at, fragment.size());
}

}  // namespace

TMPMaterialPreset GetTMPMaterialPreset(std::string rawName) {
    RemoveAll(rawName, MaterialPresetHelper::kDefaultFontName);
    RemoveAll(rawName, "(Instance)");
    std::erase_if(rawName, [](unsigned char c) { return std::isspace(c); });
    if (rawName.find("Outline") == rawName.npos) return TMPMaterialPreset::None;

    RemoveAll(rawName, "Outline_");
    for (const auto& [preset, name] : kEnumNames<TMPMaterialPreset>) {
        if (name == rawName) return preset;
    }
    int number = 0;
    const char* const end = rawName.data() + rawName.size();
    // A number counts only if it takes up the whole rest: "12" gives Yellow, "12a" gives None. An
    // empty rest leaves 0, which is None too.
    return std::from_chars(rawName.data(), end, number).ptr == end ? static_cast<TMPMaterialPreset>(number)
                                                                   : TMPMaterialPreset::None;
}

}  // namespace game::TMPHelper
