#pragma once

#include <string>

#include "game/core/Prelude.h"

namespace game {

// The remaining time of an offer, in the player's language. The hours are those within the day.

/// "3h 5m", also when there are no hours.
std::string HoursAndMinutesText(TimeSpan remaining);
/// "42m 7s"
std::string MinutesAndSecondsText(TimeSpan remaining);
/// Hours and minutes; in the last hour, minutes and seconds.
std::string CountdownText(TimeSpan remaining);
/// The same, but only the days while there are any.
std::string LongCountdownText(TimeSpan remaining);

}  // namespace game
