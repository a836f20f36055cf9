/*
 * Pins down how the text of a table cell becomes a value, and which bad input is replaced
 * silently, replaced with a logged error, or refused with an exception. Log::TakeErrors hands over
 * the errors gathered so far, so each check covers the calls since the last one.
 */
#include "game/data/reader/Cells.h"

#include "tests/game/data/TableTest.h"

namespace game {
namespace {

using namespace testing;

using namespace Cells;
using CellsTest = EngineTest;

TEST_F(CellsTest, SingleValuesFallBackSilently) {
    for (const char* text : {"12", " 12\t", "+12"}) EXPECT_EQ(ParseInt(text), 12) << text;
    // Unreadable numbers become -1, so a cell that really says -1 looks the same as a bad one.
    for (const char* text : {"1.5", "abc", "", "-1", "+-3", "1 2", "2147483648"}) EXPECT_EQ(ParseInt(text), -1) << text;
    EXPECT_EQ(ParseLong("5000000000"), 5'000'000'000);
    EXPECT_EQ(ParseFloat("0.5"), 0.5f);
    // Commas are skipped as digit grouping: 1250e-1 is 125.
    EXPECT_EQ(ParseFloat("1,250e-1"), 125.0f);
    EXPECT_EQ(ParseFloat("half"), -1.0f);
    EXPECT_TRUE(ParseBool(" TRUE "));
    EXPECT_FALSE(ParseBool("1"));
    EXPECT_EQ(ParseString(""), "-1");
    EXPECT_EQ(ParseString(" a "), " a ");
    EXPECT_THAT(ParseIntArr(""), IsEmpty());
    // An empty text cell reads as "-1", which is why a list of just that counts as empty.
    EXPECT_THAT(ParseStringArr("-1"), IsEmpty());
}

TEST_F(CellsTest, ABadPieceKeepsItsPlaceAndIsLogged) {
    EXPECT_THAT(ParseIntArr("3;x;5;"), ElementsAre(3, 0, 5, 0));
    // Two errors: one for x, one for the blank piece after the last separator.
    EXPECT_THAT(Log::TakeErrors(), ElementsAre(HasSubstr("3;x;5;"), HasSubstr("3;x;5;")));
    EXPECT_THAT(ParseStringArr("a;;b"), ElementsAre("a", "", "b"));
    EXPECT_THAT(ParseFloatArr("0.25;?"), ElementsAre(0.25f, 0.0f));
    EXPECT_THAT(ParseBoolArr("True;yes;false"), ElementsAre(true, false, false));
    EXPECT_THAT(ParseEnumArr<RewardType>("Item;gold"), ElementsAre(RewardType::Item, RewardType::None));
    // One error from each of the four calls, the blank string piece included.
    EXPECT_THAT(Log::TakeErrors(), AllOf(SizeIs(4), Each(HasSubstr("index: 1"))));
}

TEST_F(CellsTest, EnumerationsTakeANameOrAnyNumber) {
    EXPECT_EQ(ParseEnum<RewardType>("Gold"), RewardType::Gold);
    EXPECT_EQ(ParseEnum<RewardType>("3"), RewardType::Gold);
    // A number is taken even if no enumerator has it; only an unknown name, matched by case, falls
    // back to None.
    EXPECT_EQ(ParseEnum<CutSceneType>("-1"), static_cast<CutSceneType>(-1));
    EXPECT_EQ(ParseEnum<RewardType>("gold"), RewardType::None);
    EXPECT_THAT(Log::TakeErrors(), SizeIs(1));
}

TEST_F(CellsTest, Vectors) {
    // Components after the third are ignored, but too few give a zero vector.
    EXPECT_EQ(ParseVector3("1;2;3;4"), glm::vec3(1, 2, 3));
    EXPECT_EQ(ParseVector3("1;2"), glm::vec3(0));
    EXPECT_THAT(Log::TakeErrors(), SizeIs(1));
    EXPECT_THROW(ParseVector3("1;2.5;3"), std::invalid_argument);
    EXPECT_THAT(ParseVector2Arr("1.5_2;x_3"), ElementsAre(glm::vec2(1.5, 2), glm::vec2(0, 3)));
    EXPECT_THROW(ParseVector2Arr("1_2;3"), std::invalid_argument);
}

}  // namespace
}  // namespace game
