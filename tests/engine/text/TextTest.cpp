/*
 * Tests the way from a marked-up string to glyphs, and the choice of the string itself. TextLayout
 * takes out the tags, breaks and sizes the lines, and appends a mesh whose glyph pictures the
 * atlas then rasterises. Layouts are cached, so asking twice for the same text can return the same
 * object. The last tests cover placeholders, fallback between languages, and locale names.
 */
#include "engine/render/DrawList.h"
#include "engine/text/Localization.h"
#include "engine/text/TextLayout.h"
#include "tests/support/EngineTest.h"

namespace engine {
namespace {

using TextTest = EngineTest;

constexpr const char* kSentence = "Warm milk for every cat in the house";

// Each glyph is two triangles of one colour, six vertices, so the first of every six stands for
// the glyph.
std::vector<Color> GlyphColors(std::string_view text, const TextPaint& paint) {
    Mesh mesh;
    TextLayout::Of(text, {})->AppendTo(mesh, {0, 0, 500, 100}, paint);
    std::vector<Color> colors;
    for (size_t i = 0; i < mesh.vertices.size(); i += 6) colors.push_back(mesh.vertices[i].color);
    return colors;
}

TEST_F(TextTest, OnlyKnownTagsAreTakenOut) {
    // A tag with a bad value, such as a two-digit colour or size 0, stays as text, as do unknown
    // and unfinished ones. A closing tag with nothing to close is still taken out.
    const std::pair<const char*, const char*> cases[] = {
        {"<b>a</b> <color=#FF000080>b</color><br><size=80%>c</size>", "a b\nc"},
        {"1 < 2 <b>and</b> 3 > 2", "1 < 2 and 3 > 2"},
        {"<color=#12>x<size=0><cat><>", "<color=#12>x<size=0><cat><>"},
        {"</color>open <b", "open <b"},
    };
    for (const auto& [source, plain] : cases) EXPECT_EQ(TextLayout::StripTags(source), plain);
}

TEST_F(TextTest, TagsAndOutlinesFadeWithTheText) {
    const Color base{0, 0, 1, 0.5f}, red{1, 0, 0, 0.5f}, outline{0, 1, 0, 0.5f};
    const FontMaterial material{.outlineColor = {0, 1, 0, 1}, .outlineWidth = 0.1f};
    const char* const text = "고 <color=#FF0000>b</color>c";
    // The tag replaces the colour, but its alpha is multiplied by the text's: 1 * 0.5 = 0.5. The
    // space yields no glyph, so there are three.
    EXPECT_THAT(GlyphColors(text, {.color = base}), testing::ElementsAre(base, red, base));
    EXPECT_THAT(GlyphColors(text, {.color = base, .material = &material}),
                testing::ElementsAre(outline, outline, outline, base, red, base));
}

TEST_F(TextTest, NewGlyphsAreFilledInTheFrameThatFirstDrawsThem) {
    const FontMaterial material{.outlineColor = {0, 1, 0, 1}, .outlineWidth = 0.1f};
    Mesh mesh;
    TextLayout::Of("Cat 고", {})->AppendTo(mesh, {0, 0, 500, 100}, {.material = &material});
    std::vector<Ptr<const Picture>> glyphs;
    for (const Vertex& vertex : mesh.vertices) {
        // Keeps each picture once, in the order of first use, which is also the order of the
        // uploads below.
        if (vertex.picture && std::ranges::find(glyphs, vertex.picture) == glyphs.end())
            glyphs.push_back(vertex.picture);
    }
    ASSERT_EQ(glyphs.size(), 8u) << "four glyphs, each with its outline";

    DrawList list;
    list.Begin();
    std::vector<std::vector<uint32_t>> expected;
    for (const Ptr<const Picture>& glyph : glyphs) {
        // The level is chosen for a glyph drawn 40 by 40.
        const int level = glyph->LevelFor(Vec2(40));
        list.Atlas().Find(*glyph, level, false);
        expected.push_back(glyph->Rasterize(level).Extruded().pixels);
    }
    const std::vector<TextureAtlas::Upload> uploads = list.Atlas().TakeUploads();
    ASSERT_EQ(uploads.size(), glyphs.size() + 1) << "and the white square";
    for (size_t i = 0; i < glyphs.size(); ++i) {
        EXPECT_EQ(uploads[i + 1].bitmap.pixels, expected[i]);
        // Without this, two blank bitmaps would pass as equal.
        EXPECT_TRUE(std::ranges::any_of(expected[i], [](uint32_t pixel) { return pixel != 0; }));
    }
}

TEST_F(TextTest, EveryScriptWrapsInsideItsWidth) {
    // The long German word and the Japanese and Thai sentences hold no spaces, so they have to
    // break elsewhere to fit.
    for (const char* text :
         {kSentence, "Donaudampfschifffahrtsgesellschaft", "ようこそ、ここは猫のための小さなカフェです",
          "ยินดีต้อนรับสู่คาเฟ่แมวของเราทุกคน", "고양이 카페에 오신 것을 환영합니다"}) {
        const auto layout = TextLayout::Of(text, {}, {250, 1000});
        EXPECT_GT(layout->LineCount(), 1) << text;
        // The half unit allows for rounding.
        EXPECT_LE(layout->Size().x, 250.5f) << text;
    }
}

TEST_F(TextTest, KoreanWrapsAtItsSpaces) {
    Localization::SetLanguage("Korean");
    const float word = TextLayout::Measure("고양이", {}).x;
    // Each line has room for 1.9 words. Breaking between syllables would put part of the second
    // word on the first line; breaking at spaces gives each word its own.
    EXPECT_EQ(TextLayout::Of("고양이 고양이 고양이", {}, {1.9f * word, 1000})->LineCount(), 3);
}

TEST_F(TextTest, ATextFitsTheBoxOfItsOwnMeasure) {
    for (float size = 20; size < 90; size += 7) {
        const TextStyle style{.size = size, .minSize = 10};
        // The box is exactly as large as the text, so a small rounding error in the fit would wrap
        // the line or shrink the font.
        const auto layout = TextLayout::Of(kSentence, style, TextLayout::Measure(kSentence, style));
        EXPECT_EQ(layout->LineCount(), 1);
        EXPECT_EQ(layout->FontSize(), size);
    }
}

TEST_F(TextTest, AutoSizeTakesTheLargestSizeThatFitsWithoutBreakingAWord) {
    const auto fitted = TextLayout::Of(kSentence, {.size = 90, .minSize = 10}, {400, 120});
    EXPECT_LE(fitted->Size().y, 120.5f);
    // One size larger is too tall at the same width, so the fitted size is within one of the
    // largest possible.
    EXPECT_GT(TextLayout::Measure(kSentence, {.size = fitted->FontSize() + 1}, 400).y, 120);

    // There is height for several lines, but a single word has to shrink rather than be split.
    EXPECT_EQ(TextLayout::Of("Congratulations", {.size = 90, .minSize = 10}, {400, 500})->LineCount(), 1);
    // Nothing fits this box, so the size stops at the minimum and the text overflows.
    EXPECT_EQ(TextLayout::Of(kSentence, {.size = 90, .minSize = 30}, {50, 20})->FontSize(), 30);
}

TEST_F(TextTest, OddInputIsHarmless) {
    EXPECT_EQ(TextLayout::Of("", {})->Size().x, 0);
    // The byte FF cannot occur in UTF-8, yet it still gets a glyph of its own.
    EXPECT_EQ(GlyphColors("a\xFF", {}).size(), 2u);
    EXPECT_EQ(TextLayout::Of("ab", {.size = 0}, {-5, NAN})->LineCount(), 1);
}

TEST_F(TextTest, LayoutsInUseStayCachedWhileOthersAreForgotten) {
    const auto kept = TextLayout::Of("kept", {}), forgotten = TextLayout::Of("forgotten", {});
    for (int i = 0; i < 3000; ++i) {
        TextLayout::Of(std::to_string(i), {});
        // Asking again is what keeps a layout cached. The test holds on to both, yet the one not
        // asked for is laid out anew.
        ASSERT_EQ(TextLayout::Of("kept", {}), kept);
    }
    EXPECT_NE(TextLayout::Of("forgotten", {}), forgotten);
}

TEST_F(TextTest, PlaceholdersTakeTheirArgumentsAndOtherBracesStay) {
    // Arguments are put in during a single pass, so the "{0}" that came from an argument is not
    // filled in again.
    EXPECT_EQ(FormatText("{1} of {0}, {1}", 10, "{0}"), "{0} of 10, {0}");
    // With one argument, an index of 2 has no value; empty, named, overflowing and unclosed braces
    // also stay as written.
    EXPECT_EQ(FormatText("{2} {} {x} {99999999999999999999} {0", 1), "{2} {} {x} {99999999999999999999} {0");
}

TEST_F(TextTest, ALanguageFallsBackOnEnglishAndThenOnTheKey) {
    int changes = 0;
    Localization::Changed().Add([&] { ++changes; });
    const std::string english = Localization::Get("GOLD");
    // Makes sure the key exists, or the fallback check below would pass by returning the key
    // itself.
    EXPECT_NE(english, "GOLD");

    Localization::SetLanguage("Klingon");
    Localization::SetLanguage("Klingon");
    // Setting the language that is already set raises nothing.
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(Localization::Get("GOLD"), english);
    EXPECT_EQ(Localization::Get("no_such_key"), "no_such_key");
    // GOLD was found in English, so it does not count as missing.
    EXPECT_THAT(Localization::MissingKeys(), testing::ElementsAre("no_such_key"));
}

TEST_F(TextTest, LocalesNameTheirLanguage) {
    // The language part has to match as a whole: "kok" begins with "ko" but is not Korean. Chinese
    // is told apart by its region, and what is unknown becomes English.
    const std::pair<const char*, const char*> cases[] = {
        {"ko_KR.UTF-8", "Korean"}, {"zh_TW", "ChineseTraditional"}, {"zh_CN.UTF-8", "ChineseSimplified"},
        {"de", "German"},          {"kok_IN", "English"},           {"C.UTF-8", "English"}};
    for (const auto& [locale, language] : cases) EXPECT_EQ(Localization::LanguageOfLocale(locale), language);
}

}  // namespace
}  // namespace engine
