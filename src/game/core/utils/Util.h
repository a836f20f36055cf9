#pragma once

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "engine/assets/Template.h"
#include "engine/base/Random.h"
#include "game/core/Debug.h"
#include "game/core/SystemLanguage.h"

/// Odds and ends without game rules: the time, paths, calendar ranges and list helpers.
namespace game::Util {

inline constexpr std::string_view termsUrlKey = "terms_service_url";
inline constexpr std::string_view ppUrlKey = "privacy_policy_url";
inline constexpr std::string_view withdrawalUrlKey = "withdrawal_terms_url";

inline DateTime GetCurrentTime() {
    return DateTime::Now();
}
DateTime GetUTCCurrentTime();
inline DateTime GetSocialCurrentTime() {
    return GetCurrentTime();
}
/// From this week's Monday at 00:00 to its Sunday at 23:59:59.
void GetDateTimeAtWeek(DateTime& startDate, DateTime& endDate, bool isUTC);
/// From the first of this month at 00:00 to its last day at 23:59:59.
void GetDateTimeAtMonth(DateTime& startDate, DateTime& endDate, bool isUTC);

std::string GetDataDirectoryPath();
std::string GetDataFilePath(const std::string& fileName);
/// The template at an address. The first answer stands for the whole run, also when it is empty.
Template GetResouresPrefab(const std::string& path);
/// Two letters; "en" for a language that has no code.
std::string GetLocalCode(SystemLanguage language);
/// Whether the element reaches into the screen's vertical span.
bool IsBecomeVisible(const Node& rectTransform);
bool IsShowWithdraw();
void OpenWithdrawalTerms();

template <class T>
T Min(T a, T b) {
    return std::min(a, b);
}
template <class T>
T Max(T a, T b) {
    return std::max(a, b);
}
/// Infinite or not a number when `maxVal` is 0.
inline float CheckDivide(int curVal, int maxVal) {
    return static_cast<float>(curVal) / static_cast<float>(maxVal);
}

/// T's default value when nothing matches.
template <class T, class Predicate>
T Find(const std::vector<T>& list, Predicate predicate) {
    const auto found = std::ranges::find_if(list, predicate);
    return found == list.end() ? T() : *found;
}

template <class Array>
void ShuffleArray(Array& array) {
    const int count = static_cast<int>(std::size(array));
    for (int i = 0; i < count; ++i) std::iter_swap(std::begin(array) + i, std::begin(array) + Random::Range(i, count));
}

template <class T>
void RandomShuffle(std::vector<T>& list) {
    ShuffleArray(list);
}

/// Replaces what `toKey` held. Throws, changing nothing, when `formkey` is absent.
template <class Key, class Value>
void RenameKey(OrderedMap<Key, Value>& dic, std::type_identity_t<Key> formkey, std::type_identity_t<Key> toKey) {
    Value value = std::move(dic.At(formkey));
    dic.Remove(formkey);
    dic.Set(toKey, std::move(value));
}

/// The values with ", " between them; `nullptr` stands for an absent one.
template <class... Values>
std::string JoinValues(const Values&... values) {
    [[maybe_unused]] const auto textOf = []<class T>(const T& value) {
        if constexpr (std::is_null_pointer_v<T>)
            return std::string();
        else
            return fmt::format("{}", value);
    };
    return fmt::format("{}", fmt::join(std::vector<std::string>{textOf(values)...}, ", "));
}

template <class... Values>
void Log(const Values&... values) {
    Debug::Log(JoinValues(values...));
}
template <class... Values>
void Log(const Ref<Node>& context, const Values&... values) {
    Debug::Log(JoinValues(values...), context);
}

}  // namespace game::Util
