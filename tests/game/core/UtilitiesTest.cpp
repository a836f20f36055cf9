/*
 * Pins down the small helpers for prices, dates, texts, parsing, angles and log output by their
 * edge values: rounding, wrapping, bad input and limits. Most tests are plain calls compared with
 * expected results. The logging tests count how often arguments are evaluated or formatted, and so
 * hold in builds with and without logs.
 */
#include "game/core/Helper.h"
#include "game/core/scene/SceneType.h"
#include "game/core/utils/Bounds2D.h"
#include "game/core/utils/FormatUtils.h"
#include "game/core/utils/IpAddressHelper.h"
#include "game/core/utils/StaticUtil.h"
#include "game/core/utils/Util.h"
#include "game/core/utils/ValueUtil.h"
#include "tests/support/EngineTest.h"

namespace {

/// Counts how often a message that holds it is formatted.
struct Formatted {
    int* count;
};

}  // namespace

// The count is reached through a pointer because format gets the value as const. The output is a
// fixed word, which the log test can compare.
template <>
struct fmt::formatter<Formatted> : fmt::formatter<std::string_view> {
    auto format(const Formatted& value, fmt::format_context& context) const {
        ++*value.count;
        return fmt::formatter<std::string_view>::format("formatted", context);
    }
};

namespace game {
namespace {

TEST(HelperTest, PricesRoundUpAndCookingTimeFallsInWholeSteps) {
    // A jewel covers up to 60 seconds and a boost up to 5, and a started unit is paid in full:
    // 60.01 seconds cost 2 jewels and 13 boosts, while 0 costs nothing.
    for (const auto& [seconds, jewels, boosts] :
         {std::tuple{0.0f, 0, 0}, {5.0f, 1, 1}, {60.0f, 1, 12}, {60.01f, 2, 13}}) {
        EXPECT_EQ(Helper::GetTimeSkipCostJewel(seconds), jewels) << seconds;
        EXPECT_EQ(Helper::GetCookBoostCost(seconds), boosts) << seconds;
    }
    // A step is ten levels wide and worth 40 seconds: levels 4 to 13 give 40, 14 gives 0, and -6,
    // a step below 4, gives 80.
    for (const auto& [level, seconds] : {std::pair{4, 40}, {13, 40}, {14, 0}, {-6, 80}}) {
        EXPECT_EQ(Helper::GetCookingTime({1, 1, 2}, level), seconds) << level;
    }
}

TEST(HelperTest, DatesWrapAndTheNextWeekdayIsNeverToday) {
    EXPECT_EQ(Helper::GetNextWeekDay(DateTime(2027, 1, 3, 23, 59), DayOfWeek::Monday), DateTime(2027, 1, 4));
    // Asked on a Monday, the answer is a week later, even at midnight.
    EXPECT_EQ(Helper::GetNextWeekDay(DateTime(2027, 1, 4), DayOfWeek::Monday), DateTime(2027, 1, 11));
    // Dates are stored as unsigned 32-bit numbers, so -1 wraps to the largest one and comes back
    // as such.
    EXPECT_EQ(Helper::DateTimeToInt(Helper::IntToDateTime(-1)), UINT32_MAX);
}

TEST(UtilTest, WeeksStartOnMondayAndMonthsKnowLeapYears) {
    const VirtualClock sunday(DateTime(2028, 2, 6, 15));
    DateTime start, end;
    Util::GetDateTimeAtWeek(start, end, false);
    // A Sunday closes the week that began on the Monday before it, here in the previous month,
    // rather than opening a new one.
    EXPECT_EQ(std::pair(start, end), std::pair(DateTime(2028, 1, 31), DateTime(2028, 2, 6, 23, 59, 59)));
    Util::GetDateTimeAtMonth(start, end, false);
    EXPECT_EQ(std::pair(start, end), std::pair(DateTime(2028, 2, 1), DateTime(2028, 2, 29, 23, 59, 59)));
}

TEST(UtilTest, Texts) {
    using namespace ValueUtil;
    using namespace Pellwick::Utils::FormatUtils;
    // Seven decimals are cut to four. Grouping follows rounding, so 999.6 gains a comma as 1,000,
    // and the minus sign doesn't count towards the fill width. URL escapes work on UTF-8 bytes,
    // which gives é two of them. A null in a joined list leaves its place blank, and a language
    // without a code of its own falls back to English. Bounds2D takes a centre and half sizes: 1 -
    // 2 = -1 and 1 + 2 = 3 in y, with z ignored. A loopback address is never chosen, even when it
    // is the only one.
    const std::pair<std::string, std::string> cases[]{
        {ToString_Func(1234.5f, 7), "1,234.5000"},
        {ToString_Func(-123456), "-123,456"},
        {ToString_Func(999.6f, 0), "1,000"},
        {ToString_Second_Func(0.5f), "0.50"},
        {ToString_Fill_Func(-7, 3), "-007"},
        {GetPercentStr_Func(0.5f, 0), "50"},
        {EscapeURL("a b+c\né"), "a%20b%2bc%0a%c3%a9"},
        {GetAmountFormattedText(RewardType::Time_Skip_Cooking, 2), "+2"},
        {GetAmountFormattedText(RewardType::Time_Skip_Recharge, 2), "x2"},
        {Util::JoinValues(1, nullptr, "c"), "1, , c"},
        {Util::GetLocalCode(SystemLanguage::Vietnamese), "vi"},
        {Util::GetLocalCode(SystemLanguage::ChineseSimplified), "en"},
        {Bounds2D({1, 1, 9}, {1, 2, 3}).ToString(), "Min: (0, -1)  Max: (2, 3)"},
        {IpAddressHelper::ChooseLocalIP({"10.0.0.5", "192.168.1.7", "fe80::1"}), "192.168.1.7"},
        {IpAddressHelper::ChooseLocalIP({"127.0.0.1"}), ""},
    };
    for (const auto& [actual, expected] : cases) EXPECT_EQ(actual, expected);
}

TEST(ValueUtilTest, ParsesAndRounds) {
    EXPECT_EQ(ValueUtil::ToInt(" +12 "), 12);
    EXPECT_EQ(ValueUtil::ToInt(""), 0);
    // A lone space throws although empty text reads as 0; the last value is one above INT32_MAX.
    for (const char* bad : {"1x", " ", "+-1", "2147483648"}) EXPECT_ANY_THROW(ValueUtil::ToInt(bad)) << bad;
    EXPECT_EQ(ValueUtil::ToFloat("abc"), 0);
    // Unlike ToInt, ToFloat and ToByte answer 0 for what they can't read or hold; 256 is one too
    // many for a byte.
    EXPECT_EQ(ValueUtil::ToByte("256"), 0);
    // Names match in any case, and a comma-separated list combines into one value, here that of
    // Scene_Main.
    EXPECT_EQ(ValueUtil::ToEnum<SceneType>("scene_init, SCENE_INGAME"), SceneType::Scene_Main);
    EXPECT_ANY_THROW(ValueUtil::ToEnum<SceneType>("Lobby"));
    // Halves go to the even neighbour, so 2.5 becomes 2 but 3.5 becomes 4. Too large a value stops
    // at INT32_MAX, and NaN gives INT32_MIN.
    for (const auto& [value, seconds] : {std::pair{2.5, 2}, {3.5, 4}, {3e10, INT32_MAX}, {NAN, INT32_MIN}}) {
        EXPECT_EQ(ValueUtil::ToSec(value), seconds) << value;
    }
}

TEST(StaticUtilTest, SignsAndWrapping) {
    EXPECT_NEAR(StaticUtil::AngleZ(Vec2(1, 1)), -45, 1e-3);
    EXPECT_NEAR(StaticUtil::RotateZ(Vec2(1, 0), 90).y, 1, 1e-6);
    EXPECT_FLOAT_EQ(StaticUtil::DistToLine({2, 0}, {0, 0}, {0, 5}), 2);
    EXPECT_EQ(StaticUtil::Next(SceneType::Scene_CutScene), SceneType::None);
    EXPECT_EQ(StaticUtil::Prev(SceneType::None), SceneType::Scene_CutScene);
    // A value that isn't in the enumeration steps back to the last entry, just as the first one
    // does.
    EXPECT_EQ(StaticUtil::Prev(SceneType{99}), SceneType::Scene_CutScene);
    // Of equal minimums the first wins, index 1 and not 2.
    EXPECT_EQ(StaticUtil::IndexOfMin(std::vector{3, 1, 1}, std::identity()), 1);
}

TEST(DebugTest, LargeTextsAreCutBetweenCharacters) {
    // A chunk takes 4000 characters, and empty text still makes one chunk, so that an empty
    // message is not lost.
    for (const auto& [length, chunks] : {std::pair{0, 1u}, {4000, 1}, {4001, 2}, {8001, 3}}) {
        EXPECT_EQ(Debug::Chunks(std::string(length, 'x')).size(), chunks) << length;
    }
    // Byte 4000 falls inside the three-byte 가. The last chunk must hold 나 alone, so 가 is neither
    // split nor pushed back with it.
    EXPECT_EQ(Debug::Chunks(std::string(3999, 'x') + "가나").back(), "나");
}

TEST(DebugTest, ConditionalCallsCostNothingWithoutLogs) {
    int evaluated = 0;
    // The increment is a side effect inside the argument: it shows that IF_LOGS drops the whole
    // expression, not just the output.
    IF_LOGS(Debug::LogFormat("{}", ++evaluated));
    EXPECT_EQ(evaluated, Debug::kLogsEnabled ? 1 : 0);
}

using DebugLogTest = EngineTest;

TEST_F(DebugLogTest, OnlyErrorsAreFormattedWithoutLogs) {
    int formatted = 0;
    Node& context = Node::Create("Context");
    Debug::LogFormat("{}", Formatted{&formatted});
    Debug::LogFormat(context, "{}", Formatted{&formatted});
    Debug::LogWarningFormat("{}", Formatted{&formatted});
    Debug::LogWarningFormat(context, "{}", Formatted{&formatted});
    // Without logs the arguments are still passed, but no text is built from them. Each overload,
    // with and without a node, counts once.
    EXPECT_EQ(formatted, Debug::kLogsEnabled ? 4 : 0);
    Debug::LogErrorFormat("{}", Formatted{&formatted});
    EXPECT_EQ(formatted, Debug::kLogsEnabled ? 5 : 1);
    EXPECT_THAT(engine::Log::TakeErrors(), testing::ElementsAre("formatted"));
}

}  // namespace
}  // namespace game
