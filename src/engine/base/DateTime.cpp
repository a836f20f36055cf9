/*
 * Does calendar arithmetic on a local time held as one count of 100 ns ticks since the start of
 * year 1. TicksOf makes ticks from calendar fields and CalendarDay goes the other way, both
 * through std::chrono days. A value carries no zone, so the conversions to and from Unix time and
 * ISO text look up the device's offset. Raw tick counts are clamped to the years 1 to 9999, while
 * impossible fields make the constructor throw and Parse return nothing.
 */
#include "engine/base/DateTime.h"

#include <fmt/format.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <ctime>
#include <stdexcept>

#include "engine/base/Clock.h"

namespace engine {
namespace {

namespace chrono = std::chrono;

constexpr int64_t kDaysBeforeUnixEpoch = 719'162;
constexpr int64_t kUnixEpochTicks = kDaysBeforeUnixEpoch * TimeSpan::kTicksPerDay;
// The last tick of 31 December 9999.
constexpr int64_t kMaxTicks = 3'652'059 * TimeSpan::kTicksPerDay - 1;
constexpr int kMaxYear = 9999;

chrono::year_month_day CalendarDay(int64_t ticks) {
    // std::chrono counts days from 1970, so tick 0 becomes day -719162, the first of January of
    // year 1.
    return chrono::sys_days(chrono::days(ticks / TimeSpan::kTicksPerDay - kDaysBeforeUnixEpoch));
}

std::optional<int64_t> TicksOf(int year, int month, int day, int hour, int minute, int second) {
    const auto within = [](int value, int low, int high) { return value >= low && value <= high; };
    // The -1 of a field that Scanner did not find fails here, which is why Parse does not test its
    // fields.
    if (!within(year, 1, kMaxYear) || !within(month, 1, 12) || !within(day, 1, 31) || !within(hour, 0, 23) ||
        !within(minute, 0, 59) || !within(second, 0, 59)) {
        return std::nullopt;
    }
    const chrono::year_month_day date = chrono::year(year) / month / day;
    // Catches days that pass the ranges above but do not exist, such as 30 February.
    if (!date.ok()) return std::nullopt;
    return kUnixEpochTicks + chrono::sys_days(date).time_since_epoch().count() * TimeSpan::kTicksPerDay +
           ((hour * 60 + minute) * 60 + second) * TimeSpan::kTicksPerSecond;
}

TimeSpan OffsetAtUnixTime(std::time_t seconds) {
    std::tm local{};
    // tm_gmtoff is in seconds east of UTC and includes daylight saving time. A failed lookup
    // counts as no offset.
    return localtime_r(&seconds, &local) ? TimeSpan::FromSeconds(static_cast<double>(local.tm_gmtoff)) : TimeSpan();
}

int64_t SecondsSinceEpoch(DateTime time) {
    // Each count is divided before the subtraction, so times before 1970 round down too: half a
    // second before the epoch gives -1, not 0.
    return time.Ticks() / TimeSpan::kTicksPerSecond - kUnixEpochTicks / TimeSpan::kTicksPerSecond;
}

/// Consumes a date text from the front; a field that is not there reads as -1.
struct Scanner {
    std::string_view rest;

    bool Skip(char expected) {
        if (!rest.starts_with(expected)) return false;
        rest.remove_prefix(1);
        return true;
    }
    int Digits(size_t count) {
        // When the whole rest is digits the search gives npos, which is not below `count`, so the
        // test passes.
        if (rest.size() < count || rest.find_first_not_of("0123456789") < count) return -1;
        int value = 0;
        for (const char digit : rest.substr(0, count)) value = value * 10 + (digit - '0');
        rest.remove_prefix(count);
        return value;
    }
    int FieldAfter(char separator) { return Skip(separator) ? Digits(2) : -1; }
    int64_t FractionTicks() {
        int64_t ticks = 0, weight = TimeSpan::kTicksPerSecond;
        if (!Skip('.')) return 0;
        // For ".25" this adds 2 * 1,000,000 and 5 * 100,000 ticks. After seven digits the weight
        // is 0, so further ones are consumed but add nothing.
        for (int digit = Digits(1); digit >= 0; digit = Digits(1)) ticks += digit * (weight /= 10);
        return ticks;
    }
    std::optional<TimeSpan> Zone() {
        if (Skip('Z')) return TimeSpan();
        const int sign = Skip('+') ? 1 : Skip('-') ? -1 : 0;
        const int hours = Digits(2), minutes = FieldAfter(':');
        if (sign == 0 || hours < 0 || minutes < 0) return std::nullopt;
        // The sign covers both fields: "-05:30" gives -330 minutes.
        return TimeSpan::FromMinutes(sign * (hours * 60 + minutes));
    }
};

}  // namespace

TimeSpan TimeSpan::FromSeconds(double seconds) {
    // Keeps the product below within int64_t, which ends near 9.22e18: 9e11 seconds make 9e18
    // ticks.
    constexpr double kLimit = 9e11;
    // std::clamp would let NaN through, and its conversion to an integer is undefined.
    if (std::isnan(seconds)) return {};
    double whole = 0;
    // The whole seconds are multiplied as integers and only the fraction is rounded, so a long
    // span does not lose ticks to the precision of a double.
    const double fraction = std::modf(std::clamp(seconds, -kLimit, kLimit), &whole);
    return TimeSpan(static_cast<int64_t>(whole) * kTicksPerSecond + std::llround(fraction * kTicksPerSecond));
}

TimeSpan operator+(TimeSpan a, TimeSpan b) {
    // Saturates at the ends of int64_t, where a plain sum would overflow.
    return TimeSpan(__builtin_elementwise_add_sat(a.ticks_, b.ticks_));
}

TimeSpan operator-(TimeSpan a, TimeSpan b) {
    return TimeSpan(__builtin_elementwise_sub_sat(a.ticks_, b.ticks_));
}

DateTime::DateTime(int64_t ticks) : ticks_(std::clamp<int64_t>(ticks, 0, kMaxTicks)) {}

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second) {
    const auto ticks = TicksOf(year, month, day, hour, minute, second);
    if (!ticks) throw std::out_of_range("No such date or time");
    ticks_ = *ticks;
}

DateTime DateTime::Now() {
    return Clock::Current().Now();
}

DateTime DateTime::FromUnixSeconds(int64_t seconds) {
    // The offset is the one in force at that instant, not today's.
    return DateTime(kUnixEpochTicks) + TimeSpan::FromSeconds(static_cast<double>(seconds)) + OffsetAtUnixTime(seconds);
}

std::optional<DateTime> DateTime::Parse(std::string_view text) {
    Scanner scanner{text};
    const int year = scanner.Digits(4), month = scanner.FieldAfter('-'), day = scanner.FieldAfter('-');
    int hour = 0, minute = 0, second = 0;
    // After the separator all three time fields are required: "2024-05-01T10:30" leaves the
    // seconds at -1 and is refused.
    if (scanner.Skip('T') || scanner.Skip(' ')) {
        hour = scanner.Digits(2);
        minute = scanner.FieldAfter(':');
        second = scanner.FieldAfter(':');
    }
    const auto ticks = TicksOf(year, month, day, hour, minute, second);
    if (!ticks) return std::nullopt;
    const DateTime written(*ticks + scanner.FractionTicks());
    // A text without a zone is taken as local time already.
    if (scanner.rest.empty()) return written;

    const auto zone = scanner.Zone();
    if (!zone || !scanner.rest.empty()) return std::nullopt;
    // Goes to UTC by the written zone and from there to the device's: 12:00+02:00 is 10:00 UTC,
    // and 11:00 on a device at +01:00.
    return written + (OffsetAtUnixTime(SecondsSinceEpoch(written - *zone)) - *zone);
}

int DateTime::Year() const {
    return static_cast<int>(CalendarDay(ticks_).year());
}

int DateTime::Month() const {
    return static_cast<int>(static_cast<unsigned>(CalendarDay(ticks_).month()));
}

int DateTime::Day() const {
    return static_cast<int>(static_cast<unsigned>(CalendarDay(ticks_).day()));
}

DayOfWeek DateTime::Weekday() const {
    // The first day of year 1 was a Monday.
    return static_cast<DayOfWeek>((ticks_ / TimeSpan::kTicksPerDay + 1) % 7);
}

TimeSpan DateTime::UtcOffset() const {
    // Reading local time as UTC is hours off, which matters only near a change of the offset; a second look mends it.
    const TimeSpan guess = OffsetAtUnixTime(SecondsSinceEpoch(*this));
    // At 12:00 local time and +02:00, the first look asks about 12:00 UTC and this one about 10:00
    // UTC, the actual instant.
    return OffsetAtUnixTime(SecondsSinceEpoch(*this - guess));
}

int64_t DateTime::ToUnixSeconds() const {
    return SecondsSinceEpoch(*this - UtcOffset());
}

std::string DateTime::ToIsoString() const {
    std::string text =
        fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}", Year(), Month(), Day(), Hour(), Minute(), Second());
    // A fraction of 2,500,000 ticks is written as ".2500000" and cut to ".25". It is not zero
    // here, so a digit always remains after the point.
    if (const int64_t fraction = ticks_ % TimeSpan::kTicksPerSecond) {
        text += fmt::format(".{:07}", fraction);
        text.erase(text.find_last_not_of('0') + 1);
    }
    // Tick 0 is written without an offset, so Parse reads it back unchanged. With a zone east of
    // UTC, the step to UTC would fall below tick 0 and be clamped.
    if (ticks_ == 0) return text;
    const TimeSpan offset = UtcOffset();
    // The sign is taken from the ticks, because an offset of -00:30 has 0 hours, which carry no
    // sign.
    return fmt::format("{}{}{:02}:{:02}", text, offset.Ticks() < 0 ? '-' : '+', std::abs(offset.Hours()),
                       std::abs(offset.Minutes()));
}

DateTime DateTime::AddMonths(int months) const {
    // Counts months from year 0, in 64 bits so that no `months` can overflow it. For 31 January
    // 2024 plus one month it is 24289, which splits into year 2024 and month 2; the day is then
    // cut to 29.
    const int64_t monthIndex = Year() * int64_t{12} + Month() - 1 + months;
    // An index below 12 lies in year 0, before the first date there is.
    if (monthIndex < 12) return MinValue();
    if (monthIndex / 12 > kMaxYear) return MaxValue();
    const int year = static_cast<int>(monthIndex / 12), month = static_cast<int>(monthIndex % 12) + 1;
    const auto lastDay = static_cast<unsigned>((chrono::year(year) / month / chrono::last).day());
    return DateTime(year, month, std::min(Day(), static_cast<int>(lastDay))) + TimeOfDay();
}

}  // namespace engine
