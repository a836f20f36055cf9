/*
 * Runs the packer on a small content folder in a temporary place and checks the pictures, texts,
 * catalogue and sounds that it writes. Each test writes its sources, calls `Pack`, which returns
 * the faults found, and reads the results back. Tests that pack several times use a new `Packer`
 * each time on the same two folders, so they show how a run treats the output of the one before.
 */
#include "tools/pack_assets/Packer.h"

#include <gmock/gmock.h>

#include "engine/base/PixelFile.h"
#include "tests/support/TempFolder.h"
#include "tools/pack_assets/Vorbis.h"

namespace packer {
namespace {

using testing::HasSubstr;

// 40 by 20 units at a scale of 1.5 make 60 by 30 pixels, the sizes that the tests expect below.
constexpr const char* kPanel =
    R"(<svg xmlns="http://www.w3.org/2000/svg" stroke-width="3" width="40" height="20" data-scale="1.5" data-slice="1 2 3 4">
<rect width="40" height="20" fill="#f00"/></svg>)";

class PackerTest : public testing::Test {
protected:
    PackerTest() { Write(content_ / "fonts.txt", ""); }

    std::vector<std::string> Pack(std::string version = "1") const {
        return Packer(content_, assets_, QUINDLEBROOK_SOUND_FONT, std::move(version)).Run();
    }

    TempFolder folder_;
    // Declared after `folder_`, since both paths are built from it and members are initialised in
    // the order of declaration.
    Path content_ = folder_.Path() / "content", assets_ = folder_.Path() / "assets";
};

TEST_F(PackerTest, APictureIsDrawnOnceAndGoesWithItsSource) {
    const Path source = content_ / "art/Shop/panel.svg", packed = assets_ / "art/Shop/panel.pixels";
    Write(source, kPanel);
    // An hour back, so that the packed file is clearly newer than its source and the second run
    // has no reason to draw it again.
    std::filesystem::last_write_time(source, std::filesystem::last_write_time(source) - std::chrono::hours(1));
    ASSERT_THAT(Pack(), testing::IsEmpty());
    EXPECT_THAT(Read(assets_ / "catalogue.txt"),
                HasSubstr("Shop/panel.png|art/Shop/panel.pixels|sprites_shopbanner|40|20|1.5|1|2|3|4|60|30\n"));
    // The fill #f00 is opaque red, with alpha in the highest byte.
    EXPECT_EQ(engine::PixelFile::Read(packed).pixels, std::vector<uint32_t>(60 * 30, 0xFFFF0000));

    // A marker in place of the picture: if it survives the next run, nothing was drawn. It is no
    // valid pixel file, so the later read can succeed only after a real redraw.
    Write(packed, "untouched");
    Pack();
    EXPECT_EQ(Read(packed), "untouched");
    EXPECT_THROW(engine::PixelFile::Read(packed), std::runtime_error);

    Pack("2");
    EXPECT_EQ(engine::PixelFile::Read(packed).width, 60) << "another packer draws it again";

    std::filesystem::remove(source);
    Pack();
    EXPECT_FALSE(std::filesystem::exists(packed));
}

TEST_F(PackerTest, APictureFollowsWhatItEmbeds) {
    const auto draw = [&](const std::string& name, const std::string& shape) {
        const Path file = content_ / "art" / name;
        Write(file, R"(<svg xmlns="http://www.w3.org/2000/svg" width="2" height="2">)" + shape + "</svg>");
        return file;
    };
    const Path logo = draw("logo.svg", R"(<image href="base.svg" width="2" height="2"/>)");
    // The logo is older than its output and never written again. Only the change in base.svg can
    // turn its pixel from red to blue in the second round.
    std::filesystem::last_write_time(logo, std::filesystem::last_write_time(logo) - std::chrono::hours(1));
    for (const auto& [fill, pixel] : {std::pair("red", 0xFFFF0000), std::pair("blue", 0xFF0000FF)}) {
        draw("base.svg", std::string(R"(<rect width="2" height="2" fill=")") + fill + R"("/>)");
        ASSERT_THAT(Pack(), testing::IsEmpty());
        EXPECT_EQ(engine::PixelFile::Read(assets_ / "art/logo.pixels").pixels.at(0), pixel);
    }
}

TEST_F(PackerTest, FaultsAreNamedAndTheRestIsPacked) {
    Write(content_ / "art/Icons/panel.svg", kPanel);
    Write(content_ / "art/UI/panel.svg", kPanel);
    Write(content_ / "art/UI/torn.svg", R"(<svg width="4" height="4"><rect)");
    Write(content_ / "text/English/a.txt", "# A comment\nhello = Hi");
    Write(content_ / "text/English/b.txt", "hello = Hey\nbye = Bye");
    // Exactly three faults are allowed, so the good files must not cause one.
    EXPECT_THAT(Pack(),
                testing::UnorderedElementsAre(HasSubstr("UI/panel.svg"), HasSubstr("torn.svg"), HasSubstr("hello")));
    // The key given twice keeps its first value, the comment is dropped, and the other key of the
    // faulty file still gets through.
    EXPECT_EQ(Read(assets_ / "text/English.txt"), "hello = Hi\nbye = Bye\n");
    EXPECT_THAT(Read(assets_ / "catalogue.txt"),
                testing::AllOf(HasSubstr("Icons/panel.png"), testing::Not(HasSubstr("UI/"))));
}

TEST_F(PackerTest, MusicLoopsOnTheBarEvenAfterARestAndEffectsAreTrimmed) {
    const char* const score = "X:1\nT:Test\nM:4/4\nL:1/4\nQ:1/4=100\nK:C\n%%MIDI program 13\nCEGc|G z3|\n";
    Write(content_ / "sound/bgm/tune.abc", score);
    Write(content_ / "sound/sfx/jingle.abc", score);
    ASSERT_THAT(Pack(), testing::IsEmpty());
    // Two bars of four beats at 100 beats a minute last 8 * 0.6 = 4.8 seconds. The notes fill only
    // five beats, or 3 seconds: the music must keep the rest that follows, and the effect must
    // lose part of it.
    EXPECT_NEAR(VorbisSeconds(assets_ / "sound/bgm/tune.ogg"), 4.8, 0.001);
    EXPECT_THAT(VorbisSeconds(assets_ / "sound/sfx/jingle.ogg"), testing::AllOf(testing::Gt(2.4), testing::Lt(4.5)));
}

}  // namespace
}  // namespace packer
