/*
 * Finds the players' texts by key and keeps the choice of language. The state sits in one
 * TextTable, an engine system that the static methods of Localization share. A change of language
 * only marks the table as stale and raises Changed; the next lookup reads the files, English first
 * and the current language over it. Placeholders are filled separately, on the text that was
 * found.
 */
#include "engine/text/Localization.h"

#include <charconv>
#include <set>

#include "engine/assets/Assets.h"
#include "engine/base/Log.h"
#include "engine/base/TextFile.h"
#include "engine/scene/Engine.h"

namespace engine {
namespace {

constexpr const char* kTextFolder = "text";

struct KnownLanguage {
    std::string_view name, tag;
};

/// A locale takes the first entry that it starts with, so the longer tags come first.
constexpr KnownLanguage kKnownLanguages[] = {
    {"English", "en"},
    {"Korean", "ko"},
    {"Japanese", "ja"},
    {"ChineseTraditional", "zh-TW"},
    {"ChineseTraditional", "zh-HK"},
    {"ChineseSimplified", "zh"},
    {"Chinese", "zh"},
    {"Thai", "th"},
    {"German", "de"},
    {"French", "fr"},
    {"Spanish", "es"},
    {"Portuguese", "pt"},
    {"Italian", "it"},
    {"Russian", "ru"},
    {"Indonesian", "id"},
    {"Vietnamese", "vi"},
    {"Turkish", "tr"},
};

std::string BreakLines(std::string_view escaped) {
    std::string text(escaped);
    // The search goes on from the new line break, which cannot match again.
    for (size_t at = text.find("\\n"); at != std::string::npos; at = text.find("\\n", at)) text.replace(at, 2, "\n");
    return text;
}

class TextTable {
public:
    static TextTable& Current() { return Engine::System<TextTable>(); }

    // The result points into the table, which the next load clears, so it must not be kept across
    // a Reload.
    Ptr<const std::string> Find(std::string_view key) {
        if (!loaded_) Load();
        const auto found = texts_.find(std::string(key));
        return found == texts_.end() ? nullptr : &found->second;
    }
    void Unload() { loaded_ = false; }

    std::string language = Localization::kFallbackLanguage;
    std::string deviceLanguage = Localization::kFallbackLanguage;
    std::set<std::string> missingKeys;
    Signal<> changed;

private:
    void Load() {
        texts_.clear();
        // English has to come first: the second file overwrites the keys it has and leaves the
        // English text for the others.
        Overlay(Localization::kFallbackLanguage);
        if (language != Localization::kFallbackLanguage) Overlay(language);
        loaded_ = true;
    }
    void Overlay(const std::string& name) {
        const std::optional<TextAsset> file = Assets::LoadText(fmt::format("{}/{}.txt", kTextFolder, name));
        // A language without a file is no error; its texts all stay English.
        if (!file) return;
        for (const std::string_view line : ContentLines(file->text)) {
            const auto [key, text] = SplitKeyValue(line);
            texts_[std::string(key)] = BreakLines(text);
        }
    }

    std::unordered_map<std::string, std::string> texts_;
    bool loaded_ = false;
};

}  // namespace

// Goes over the pattern once and never looks into what it inserted, so an argument that contains
// "{0}" appears as it is. "{1} of {0}" with 5 and 2 gives "2 of 5".
std::string FillPlaceholders(std::string_view pattern, const std::vector<std::string>& arguments) {
    std::string text;
    const char* const end = pattern.data() + pattern.size();
    for (const char* at = pattern.data(); at != end; ++at) {
        // Starts out of range, because from_chars leaves it alone when there are no digits or too
        // many. "{}" and a huge number thus fail the test below, and the brace is copied like any
        // other character.
        size_t index = arguments.size();
        const char* const after = *at == '{' ? std::from_chars(at + 1, end, index).ptr : end;
        if (after == end || *after != '}' || index >= arguments.size()) {
            text += *at;
            continue;
        }
        text += arguments[index];
        // This is the closing brace; the loop's own step passes it.
        at = after;
    }
    return text;
}

std::string Localization::Get(std::string_view key, bool warnIfMissing) {
    TextTable& table = TextTable::Current();
    if (const Ptr<const std::string> text = table.Find(key)) return *text;
    // The set lets each key through once, so a text that is asked for every frame does not flood
    // the log.
    if (warnIfMissing && !key.empty() && table.missingKeys.emplace(key).second) {
        Log::Warning(fmt::format("No text has the key {}", key));
    }
    return std::string(key);
}

bool Localization::Has(std::string_view key) {
    return static_cast<bool>(TextTable::Current().Find(key));
}

const std::string& Localization::Language() {
    return TextTable::Current().language;
}

void Localization::SetLanguage(std::string name) {
    if (name == Language()) return;
    TextTable::Current().language = std::move(name);
    Reload();
}

void Localization::Reload() {
    // Must come before the signal, or listeners that fetch their texts again would still get the
    // old ones.
    TextTable::Current().Unload();
    Changed().Raise();
}

Signal<>& Localization::Changed() {
    return TextTable::Current().changed;
}

std::vector<std::string> Localization::Languages() {
    std::vector<std::string> names;
    std::error_code noFolder;
    // With the error code, a folder that cannot be opened gives an empty list and does not throw.
    for (const auto& file : std::filesystem::directory_iterator(Assets::Folder() / kTextFolder, noFolder)) {
        names.push_back(file.path().stem());
    }
    std::ranges::sort(names);
    return names;
}

std::string_view Localization::LanguageTag() {
    const auto known = std::ranges::find(kKnownLanguages, Language(), &KnownLanguage::name);
    // A name that is not listed gets "en". Of two entries with one name the first counts, so
    // ChineseTraditional gives "zh-TW".
    return known == std::end(kKnownLanguages) ? kKnownLanguages[0].tag : known->tag;
}

const std::string& Localization::DeviceLanguage() {
    return TextTable::Current().deviceLanguage;
}

// Leaves the current language as it is and raises nothing.
void Localization::SetDeviceLanguage(std::string name) {
    TextTable::Current().deviceLanguage = std::move(name);
}

std::string Localization::LanguageOfLocale(std::string_view locale) {
    // The dash at the end makes tags match whole parts only, and lets a bare "ko" match too.
    // "zh_TW.UTF-8" becomes "zh-TW-" and finds ChineseTraditional, while "zh_CN" becomes "zh-CN-",
    // passes the longer tags and ends at "zh".
    std::string tag = std::string(locale.substr(0, locale.find_first_of(".@"))) + '-';
    std::ranges::replace(tag, '_', '-');
    for (const KnownLanguage& known : kKnownLanguages) {
        if (tag.starts_with(std::string(known.tag) + '-')) return std::string(known.name);
    }
    return kFallbackLanguage;
}

std::vector<std::string> Localization::MissingKeys() {
    const std::set<std::string>& keys = TextTable::Current().missingKeys;
    return {keys.begin(), keys.end()};
}

}  // namespace engine
