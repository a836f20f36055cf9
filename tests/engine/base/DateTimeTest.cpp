/*
 * Checks a date and time counted in 100-nanosecond ticks: calendar fields, arithmetic, and ISO
 * text with zones. The fixture fixes the local zone for each test, because Unix seconds and text
 * both depend on it.
 */
#include "engine/base/DateTime.h"

#include <gmock/gmock.h>

#include <cstdlib>
#include <ctime>

namespace engine {
namespace {

class DateTimeTest : public testing::Test {
protected:
    DateTimeTest() {
        // POSIX gives the offset west of UTC, so "KST-9" means nine hours ahead; local 09:00 on 1
        // January 1970 is therefore Unix second 0.
        setenv("TZ", "KST-9", 1);
        tzset();
    }
    ~DateTimeTest() override {
        unsetenv("TZ");
        tzset();
    }
};

TEST_F(DateTimeTest, CountsTicksFromYearOne) {
    EXPECT_EQ(DateTime(1970, 1, 1).Ticks(), 621'355'968'000'000'000);
    EXPECT_EQ(DateTime(2027, 1, 4).Weekday(), DayOfWeek::Monday);
    EXPECT_EQ(DateTime(2028, 1, 31, 8).AddMonths(1), DateTime(2028, 2, 29, 8));
    EXPECT_EQ(DateTime(1970, 1, 1, 9).ToUnixSeconds(), 0);
}

TEST_F(DateTimeTest, ArithmeticSaturates) {
    EXPECT_EQ(DateTime::MinValue().AddDays(-1), DateTime::MinValue());
    EXPECT_EQ(DateTime(INT64_MIN), DateTime::MinValue());
    EXPECT_EQ(DateTime(2027, 1, 4).AddSeconds(1e300).Year(), 9999);
}

TEST_F(DateTimeTest, TextKeepsEveryTickAndConvertsZones) {
    const DateTime time = DateTime(2027, 1, 4, 10) + TimeSpan(1'234'560);
    // Ticks print as 1'234'560 / 10'000'000 = 0.123456 s.
    EXPECT_EQ(time.ToIsoString(), "2027-01-04T10:00:00.123456+09:00");
    EXPECT_EQ(DateTime::Parse(time.ToIsoString()), time);
    EXPECT_EQ(DateTime::Parse(DateTime::MinValue().ToIsoString()), DateTime::MinValue());
    EXPECT_EQ(DateTime::Parse("2027-01-04T01:00:00Z"), DateTime(2027, 1, 4, 10));
    for (const char* bad : {"", "2027", "2027-02-30", "2027-01-04T25:00:00", "2027-01-04T10:00:00+9", "2027-01-04x"}) {
        EXPECT_FALSE(DateTime::Parse(bad)) << bad;
    }
}

}  // namespace
}  // namespace engine
