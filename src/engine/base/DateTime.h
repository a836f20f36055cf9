#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

/// A signed duration in ticks of 100 ns. Arithmetic saturates instead of overflowing.
class TimeSpan {
public:
    static constexpr int64_t kTicksPerSecond = 10'000'000;
    static constexpr int64_t kTicksPerMinute = 60 * kTicksPerSecond;
    static constexpr int64_t kTicksPerHour = 60 * kTicksPerMinute;
    static constexpr int64_t kTicksPerDay = 24 * kTicksPerHour;

    constexpr TimeSpan() = default;
    constexpr explicit TimeSpan(int64_t ticks) : ticks_(ticks) {}
    static TimeSpan FromSeconds(double seconds);
    static TimeSpan FromMinutes(double minutes) { return FromSeconds(minutes * 60); }
    static TimeSpan FromHours(double hours) { return FromSeconds(hours * 3600); }
    static TimeSpan FromDays(double days) { return FromSeconds(days * 86400); }

    constexpr int64_t Ticks() const { return ticks_; }
    /// The components, each cut towards zero: 90 minutes are 1 hour and 30 minutes.
    int Days() const { return static_cast<int>(ticks_ / kTicksPerDay); }
    int Hours() const { return static_cast<int>(ticks_ / kTicksPerHour % 24); }
    int Minutes() const { return static_cast<int>(ticks_ / kTicksPerMinute % 60); }
    int Seconds() const { return static_cast<int>(ticks_ / kTicksPerSecond % 60); }
    double TotalSeconds() const { return static_cast<double>(ticks_) / kTicksPerSecond; }
    double TotalMinutes() const { return TotalSeconds() / 60; }
    double TotalHours() const { return TotalSeconds() / 3600; }
    double TotalDays() const { return TotalSeconds() / 86400; }

    friend TimeSpan operator+(TimeSpan a, TimeSpan b);
    friend TimeSpan operator-(TimeSpan a, TimeSpan b);
    friend auto operator<=>(TimeSpan, TimeSpan) = default;

private:
    int64_t ticks_ = 0;
};

enum class DayOfWeek { Sunday, Monday, Tuesday, Wednesday, Thursday, Friday, Saturday };

/// A local date and time, in ticks of 100 ns since the start of year 1. Values are held within the years 1 to 9999,
/// so no tick count from a save and no arithmetic can overflow. The default value is the minimum date.
class DateTime {
public:
    constexpr DateTime() = default;
    explicit DateTime(int64_t ticks);
    /// Throws for a date or time that does not exist.
    DateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);
    static constexpr DateTime MinValue() { return {}; }
    static DateTime MaxValue() { return DateTime(INT64_MAX); }
    /// The injected Clock's time.
    static DateTime Now();
    static DateTime Today() { return Now().Date(); }
    static DateTime FromUnixSeconds(int64_t seconds);
    /// Reads "2027-01-04", optionally followed by "T" or a blank, "10:00:00", a fraction, and "Z" or "+09:00".
    /// A time with a zone is converted to local time.
    static std::optional<DateTime> Parse(std::string_view text);

    constexpr int64_t Ticks() const { return ticks_; }
    int Year() const;
    int Month() const;
    int Day() const;
    int Hour() const { return TimeOfDay().Hours(); }
    int Minute() const { return TimeOfDay().Minutes(); }
    int Second() const { return TimeOfDay().Seconds(); }
    DayOfWeek Weekday() const;
    /// The midnight that starts this day.
    DateTime Date() const { return DateTime(ticks_ - TimeOfDay().Ticks()); }
    TimeSpan TimeOfDay() const { return TimeSpan(ticks_ % TimeSpan::kTicksPerDay); }
    /// How far local time is ahead of UTC at this moment.
    TimeSpan UtcOffset() const;
    int64_t ToUnixSeconds() const;
    /// "2027-01-04T10:00:00.1234567+09:00", without trailing zeros in the fraction. The minimum date has no zone.
    std::string ToIsoString() const;

    DateTime AddSeconds(double seconds) const { return *this + TimeSpan::FromSeconds(seconds); }
    DateTime AddMinutes(double minutes) const { return *this + TimeSpan::FromMinutes(minutes); }
    DateTime AddHours(double hours) const { return *this + TimeSpan::FromHours(hours); }
    DateTime AddDays(double days) const { return *this + TimeSpan::FromDays(days); }
    /// A day that the new month lacks becomes its last day.
    DateTime AddMonths(int months) const;

    friend DateTime operator+(DateTime a, TimeSpan b) { return DateTime((TimeSpan(a.ticks_) + b).Ticks()); }
    friend DateTime operator-(DateTime a, TimeSpan b) { return DateTime((TimeSpan(a.ticks_) - b).Ticks()); }
    friend TimeSpan operator-(DateTime a, DateTime b) { return TimeSpan(a.ticks_ - b.ticks_); }
    friend auto operator<=>(DateTime, DateTime) = default;

private:
    int64_t ticks_ = 0;
};

}  // namespace engine
