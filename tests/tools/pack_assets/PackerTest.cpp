#include "tools/pack_assets/Packer.h"

#include <gmock/gmock.h>

#include "engine/render/Bitmap.h"
#include "tests/support/TempFolder.h"
#include "tools/pack_assets/Score.h"

namespace packer {
namespace {

using testing::HasSubstr;

constexpr const char* kPanel =
    R"(<svg xmlns="http://www.w3.org/2000/svg" stroke-width="3" width="40" height="20" data-scale="1.5" data-slice="1 2 3 4">
<rect width="40" height="20" fill="#f00"/></svg>)";

class PackerTest : public testing::Test {
protected:
    PackerTest() { Write(content_ / "fonts.txt", ""); }

    std::vector<std::string> Pack() const { return Packer(content_, assets_, QUINDLEBROOK_SOUND_FONT).Run(); }

    TempFolder folder_;
    Path content_ = folder_.Path() / "content", assets_ = folder_.Path() / "assets";
};

TEST_F(PackerTest, APictureIsDrawnOnceAndGoesWithItsSource) {
    const Path source = content_ / "art/Shop/panel.svg", packed = assets_ / "art/Shop/panel.png";
    Write(source, kPanel);
    std::filesystem::last_write_time(source, std::filesystem::last_write_time(source) - std::chrono::hours(1));
    ASSERT_THAT(Pack(), testing::IsEmpty());
    EXPECT_THAT(Read(assets_ / "catalogue.txt"),
                HasSubstr("Shop/panel.png|art/Shop/panel.png|sprites_shopbanner|40|20|1.5|1|2|3|4"));
    EXPECT_EQ(engine::Bitmap::LoadPng(packed).pixels, std::vector<uint32_t>(60 * 30, 0xFFFF0000));

    Write(packed, "untouched");
    Pack();
    EXPECT_EQ(Read(packed), "untouched");

    std::filesystem::remove(source);
    Pack();
    EXPECT_FALSE(std::filesystem::exists(packed));
}

TEST_F(PackerTest, FaultsAreNamedAndTheRestIsPacked) {
    Write(content_ / "art/Icons/panel.svg", kPanel);
    Write(content_ / "art/UI/panel.svg", kPanel);
    Write(content_ / "art/UI/torn.svg", R"(<svg width="4" height="4"><rect)");
    Write(content_ / "text/English/a.txt", "# A comment\nhello = Hi");
    Write(content_ / "text/English/b.txt", "hello = Hey\nbye = Bye");
    EXPECT_THAT(Pack(),
                testing::UnorderedElementsAre(HasSubstr("UI/panel.svg"), HasSubstr("torn.svg"), HasSubstr("hello")));
    EXPECT_EQ(Read(assets_ / "text/English.txt"), "hello = Hi\nbye = Bye\n");
    EXPECT_THAT(Read(assets_ / "catalogue.txt"),
                testing::AllOf(HasSubstr("Icons/panel.png"), testing::Not(HasSubstr("UI/"))));
}

TEST_F(PackerTest, MusicLoopsOnTheBarEvenAfterARestAndEffectsAreTrimmed) {
    const char* const score = "X:1\nT:Test\nM:4/4\nL:1/4\nQ:1/4=100\nK:C\n%%MIDI program 13\nCEGc|G z3|\n";
    Write(content_ / "sound/bgm/tune.abc", score);
    Write(content_ / "sound/sfx/jingle.abc", score);
    ASSERT_THAT(Pack(), testing::IsEmpty());
    EXPECT_NEAR(WaveSeconds(assets_ / "sound/bgm/tune.wav"), 4.8, 0.001);
    EXPECT_THAT(WaveSeconds(assets_ / "sound/sfx/jingle.wav"), testing::AllOf(testing::Gt(2.4), testing::Lt(4.5)));
}

}  // namespace
}  // namespace packer
