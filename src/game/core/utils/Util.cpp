/*
 * Works out dates, paths, language codes and visibility, and loads templates through a cache that
 * Engine::System holds. The two range functions start from Today, which cuts the chosen clock's
 * time to midnight, and count from there. Their end is one second before the next range starts.
 */
#include "game/core/utils/Util.h"

#include "engine/assets/Assets.h"
#include "platform/Services.h"

namespace game::Util {
namespace {

/// The game has no withdrawal terms at present.
constexpr std::string_view kWithdrawalTermsUrl = "";

/// In the order of SystemLanguage.
constexpr std::array kLanguageCodes{"af", "ar", "eu", "be", "bg", "ca", "zh", "cs", "da", "nl", "en", "et", "fo", "fi",
                                    "fr", "de", "el", "he", "hu", "is", "id", "it", "ja", "ko", "lv", "lt", "no", "pl",
                                    "pt", "ro", "ru", "sr", "sk", "sl", "es", "sv", "th", "tr", "uk", "vi"};

struct PrefabCache {
    std::unordered_map<std::string, Template> CachingPrefabs;
};

DateTime Today(bool isUTC) {
    return (isUTC ? GetUTCCurrentTime() : GetCurrentTime()).Date();
}

}  // namespace

DateTime GetUTCCurrentTime() {
    const DateTime now = DateTime::Now();
    return now - now.UtcOffset();
}

void GetDateTimeAtWeek(DateTime& startDate, DateTime& endDate, bool isUTC) {
    const DateTime today = Today(isUTC);
    // Weekday has Sunday as 0, and the shift by 6 makes Monday 0 instead: Wednesday gives (3 + 6)
    // % 7 = 2, and Sunday gives 6.
    const int daysSinceMonday = (static_cast<int>(today.Weekday()) + 6) % 7;
    startDate = today.AddDays(-daysSinceMonday);
    endDate = startDate.AddDays(7).AddSeconds(-1);
}

void GetDateTimeAtMonth(DateTime& startDate, DateTime& endDate, bool isUTC) {
    const DateTime today = Today(isUTC);
    // On the 15th this goes back 14 days. Adding a month to the first then gives the next first,
    // whatever the month's length.
    startDate = today.AddDays(1 - today.Day());
    endDate = startDate.AddMonths(1).AddSeconds(-1);
}

std::string GetDataDirectoryPath() {
    return platform::Services::Current().DataPath() / "data";
}

std::string GetDataFilePath(const std::string& fileName) {
    return fmt::format("{0}{1}{2}", GetDataDirectoryPath(), std::filesystem::path::preferred_separator, fileName);
}

Template GetResouresPrefab(const std::string& path) {
    // Looks up and inserts in one step, so isNew holds for a path's first request alone and later
    // ones skip the load.
    const auto [entry, isNew] = Engine::System<PrefabCache>().CachingPrefabs.try_emplace(path);
    if (isNew) entry->second = Assets::LoadTemplate(path);
    return entry->second;
}

std::string GetLocalCode(SystemLanguage language) {
    const auto index = static_cast<size_t>(language);
    // A negative value becomes a huge size_t and so falls back to "en" too.
    return index < kLanguageCodes.size() ? kLanguageCodes.at(index) : "en";
}

bool IsBecomeVisible(const Node& rectTransform) {
    const Rect rect = rectTransform.WorldRect();
    // Touching an edge of the screen counts as visible.
    return rect.Max().y >= 0 && rect.y <= kScreenHeight;
}

bool IsShowWithdraw() {
    return !kWithdrawalTermsUrl.empty();
}

void OpenWithdrawalTerms() {
    if (IsShowWithdraw()) platform::Services::Current().Links().Open(std::string(kWithdrawalTermsUrl));
}

}  // namespace game::Util
