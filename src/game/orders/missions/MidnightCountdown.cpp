/*
 * Turns the time left until midnight into a short label and tells the caller's loop how long to
 * wait before the next call.
 */
#include "game/orders/missions/MidnightCountdown.h"

#include "engine/text/Localization.h"
#include "engine/ui/Text.h"

namespace game {
namespace {

constexpr double kSlowTickSeconds = 10, kFastTickSeconds = 1;

std::string WithUnit(int amount, std::string_view unitKey) {
    return std::to_string(amount) + Localization::Get(unitKey);
}

}  // namespace

double MidnightCountdown::Show(Text& label, DateTime& midnight) {
    if (midnight < DateTime::Now()) midnight = NextMidnight();
    // At the stroke of midnight a whole day is left, which has no hour part.
    const TimeSpan left = std::min(midnight - DateTime::Now(), TimeSpan(TimeSpan::kTicksPerDay - 1));
    const std::string minutes = WithUnit(left.Minutes(), "time_minute");
    // With 5 h 3 min left, the label shows hours and minutes and is due in 10 seconds; with 3 min
    // 20 s it shows seconds too and is due in 1.
    if (left.Hours() > 0) {
        label.SetText(WithUnit(left.Hours(), "time_hour") + " " + minutes);
        return kSlowTickSeconds;
    }
    const std::string seconds = WithUnit(left.Seconds(), "time_second");
    label.SetText(left.Minutes() > 0 ? minutes + " " + seconds : seconds);
    return kFastTickSeconds;
}

}  // namespace game
