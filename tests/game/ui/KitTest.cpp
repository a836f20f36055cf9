/*
 * Checks that labels built by the UI kit pick the font and material that belong to the current
 * language. For each language the test sets it first, then builds one plain and one outlined label
 * on a fresh child of the canvas, and compares names, rim colour and rim width. The order matters,
 * since the labels are expected to settle on their font as they are created.
 */
#include "engine/text/Localization.h"
#include "game/ui/kit/Kit.h"
#include "tests/support/CanvasTest.h"

namespace game {
namespace {

using KitTest = CanvasTest;

TEST_F(KitTest, LabelsWakeInTheFontOfTheLanguageAndKeepTheirRim) {
    // A plain label keeps the bare default font until it needs another.
    const struct {
        const char* language;
        // An empty plainMaterial stands for the default font's own unnamed material, and rim names
        // the material of the outlined label.
        std::string font, plainMaterial, rim;
    } cases[] = {
        {"English", "ONE_NISHIKI_TEKI_NOTO", "", "ONE_NISHIKI_TEKI_NOTO Outline_Brown_Shadow"},
        {"Thai", "NotoSansThai_Bold_SDF", "NotoSansThai_Bold_SDF Material",
         "NotoSansThai_Bold_SDF_Outline_Brown_Shadow"},
    };
    for (const auto& [language, font, plainMaterial, rim] : cases) {
        Localization::SetLanguage(language);
        Node& screen = canvas_.AddChild(language);
        const Text& plain = kit::Label(screen, "Plain", "button_close", {0, 0, 300, 60});
        const Text& outlined = kit::PlainLabel(screen, "Outlined", "12", {0, 0, 300, 60}, kit::kOutlined);

        // A style without a font means the default font, so the null case is resolved before the
        // name is compared.
        EXPECT_EQ((plain.Style().font ? plain.Style().font : Font::Default())->name, font) << language;
        EXPECT_EQ(plain.GetMaterial().name, plainMaterial) << language;
        EXPECT_EQ(plain.GetMaterial().outlineWidth, 0) << language;
        EXPECT_EQ((outlined.Style().font ? outlined.Style().font : Font::Default())->name, font) << language;
        EXPECT_EQ(outlined.GetMaterial().name, rim) << language;
        EXPECT_EQ(outlined.GetMaterial().outlineColor, kit::kCocoa) << language;
        // The plain label must have a width of 0 and the outlined one more than 0, so a rim
        // material shared by both would fail here.
        EXPECT_GT(outlined.GetMaterial().outlineWidth, 0) << language;
    }
}

}  // namespace
}  // namespace game
