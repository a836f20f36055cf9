/*
 * Compares each language's text file with the English one, checks that the fonts can draw every
 * line, and tries the checker itself on small made-up translations. SourceOf supplies the raw file
 * text for the first two; the last needs no files.
 */
#include "engine/assets/Assets.h"
#include "engine/base/TextFile.h"
#include "engine/text/GlyphCoverage.h"
#include "engine/text/Localization.h"
#include "tests/game/data/TableTest.h"
#include "tools/checker/TranslationChecker.h"

namespace game {
namespace {

using namespace testing;

using TranslationTest = TableTest;

std::string SourceOf(const std::string& language) {
    return Assets::LoadText(fmt::format("text/{}.txt", language)).value().text;
}

TEST_F(TranslationTest, EveryLanguageMatchesTheEnglish) {
    const std::string english = SourceOf(Localization::kFallbackLanguage);
    for (const std::string& language : Localization::Languages())
        EXPECT_THAT(checker::CheckTranslation(english, SourceOf(language)), IsEmpty()) << language;
}

TEST_F(TranslationTest, TheFontsHaveEveryGlyph) {
    // A private-use character that must come back as missing. If HasGlyphsFor accepted everything,
    // the loop below would prove nothing.
    ASSERT_FALSE(HasGlyphsFor("\U0010FFFD"));
    for (const std::string& language : Localization::Languages()) {
        Localization::SetLanguage(language);
        // The lines are string views, so the text needs a name that outlives the loop over them.
        const std::string source = SourceOf(language);
        for (const std::string_view line : ContentLines(source))
            EXPECT_TRUE(HasGlyphsFor(SplitKeyValue(line).second)) << language << ": " << line;
    }
}

TEST_F(TranslationTest, TheCheckerFindsSlips) {
    const char* english = "range = {0} to <b>{1}</b>\nok = OK";
    EXPECT_THAT(checker::CheckTranslation(english, "# Reordered\nok = Ja\nrange = <b>{1}</b> ab {0}"), IsEmpty());

    // In order: a missing key, an empty value, a key unknown to English, {0} used twice in place
    // of {1}, an unclosed tag and an unclosed brace. ElementsAre with one matcher also demands
    // that each slip gives exactly one finding.
    const std::pair<const char*, const char*> slips[] = {
        {"range = {0} <b>{1}</b>", "ok: not translated"},
        {"range = {0} <b>{1}</b>\nok =", "ok: not translated"},
        {"range = {0} <b>{1}</b>\nok = Ja\nno = Nein", "no: English has no such key"},
        {"range = {0} <b>{0}</b>\nok = Ja", "range: has"},
        {"range = {0} <b>{1}\nok = Ja", "range: has"},
        {"range = {0} <b>{1}</b>\nok = Ja {0", "ok: has"},
    };
    for (const auto& [translation, finding] : slips)
        EXPECT_THAT(checker::CheckTranslation(english, translation), ElementsAre(StartsWith(finding))) << translation;
}

}  // namespace
}  // namespace game
