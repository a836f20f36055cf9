#pragma once

#include <fmt/format.h>

#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Signal.h"

namespace engine {

/// Replaces `{0}`, `{1}` ... by the arguments. Braces that name no argument stay as they are.
std::string FillPlaceholders(std::string_view pattern, const std::vector<std::string>& arguments);

template <class... Args>
std::string FormatText(std::string_view pattern, const Args&... arguments) {
    return FillPlaceholders(pattern, {fmt::to_string(arguments)...});
}

/// The texts that players read, by key, in the current language. Languages go by their English names. A text that a
/// language lacks comes from English. The table loads itself on first use.
class Localization {
public:
    static constexpr const char* kFallbackLanguage = "English";

    /// The key itself when no text has it.
    static std::string Get(std::string_view key, bool warnIfMissing = true);
    template <class... Args>
    static std::string Format(std::string_view key, const Args&... arguments) {
        return FormatText(Get(key), arguments...);
    }
    static bool Has(std::string_view key);

    static const std::string& Language();
    /// Raises Changed when it is another one.
    static void SetLanguage(std::string name);
    /// Reads the table again and raises Changed.
    static void Reload();
    static Signal<>& Changed();
    /// The languages that have texts, sorted.
    static std::vector<std::string> Languages();
    /// The current language as a tag such as "ko", which picks the regional forms of glyphs.
    static std::string_view LanguageTag();

    /// The name of the device's language: what the host set, or else English.
    static const std::string& DeviceLanguage();
    static void SetDeviceLanguage(std::string name);
    /// The language of a POSIX locale such as "ko_KR.UTF-8"; English when unknown.
    static std::string LanguageOfLocale(std::string_view locale);

    /// The keys that were warned about, sorted.
    static std::vector<std::string> MissingKeys();
};

}  // namespace engine
