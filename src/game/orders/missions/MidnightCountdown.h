#pragma once

#include "engine/base/DateTime.h"
#include "engine/ui/UiFwd.h"
#include "game/core/Prelude.h"

namespace game {

/// The time until the daily missions start over, as the icon and the popup both show it.
namespace MidnightCountdown {

inline DateTime NextMidnight() {
    return DateTime::Today().AddDays(1);
}

/// Shows the two largest units of the time until `midnight`, which moves on when it has passed. Answers the seconds
/// until the label is due again.
double Show(Text& label, DateTime& midnight);

}  // namespace MidnightCountdown

}  // namespace game
