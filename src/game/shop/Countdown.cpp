/*
 * Joins whole counts with localized unit names; the longer forms fall back on smaller units when
 * the larger count is zero.
 */
#include "game/shop/Countdown.h"

#include "engine/text/Localization.h"

namespace game {
namespace {

std::string InUnit(int count, const char* unitKey) {
    return std::to_string(count) + Localization::Get(unitKey);
}

}  // namespace

std::string HoursAndMinutesText(TimeSpan remaining) {
    return InUnit(remaining.Hours(), "time_hour") + " " + InUnit(remaining.Minutes(), "time_minute");
}

std::string MinutesAndSecondsText(TimeSpan remaining) {
    return InUnit(remaining.Minutes(), "time_minute") + " " + InUnit(remaining.Seconds(), "time_second");
}

std::string CountdownText(TimeSpan remaining) {
    return remaining.Hours() > 0 ? HoursAndMinutesText(remaining) : MinutesAndSecondsText(remaining);
}

std::string LongCountdownText(TimeSpan remaining) {
    // Days must be tested first: CountdownText sees only the hours within the day, so 25 hours
    // would read as one hour there.
    return remaining.Days() > 0 ? InUnit(remaining.Days(), "time_day") : CountdownText(remaining);
}

}  // namespace game
