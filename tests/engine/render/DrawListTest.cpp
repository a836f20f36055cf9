/*
 * Tests the path from a mesh of pictures to vertices, batches and atlas uploads. A frame starts
 * with Begin; Draw then clips the mesh, finds each visible picture a place in the atlas and
 * rasterises it if it has none, and TakeUploads hands over the new bitmaps. Most checks read that
 * chain from its far end, by counting batches, uploads or rasterisations. The last tests cover the
 * raster pool, sliced sprites, the camera and the order in which a world is drawn.
 */
#include "engine/render/DrawList.h"

#include <fstream>

#include "engine/base/PixelFile.h"
#include "engine/render/Camera.h"
#include "engine/render/RasterPool.h"
#include "engine/render/SpriteRenderer.h"
#include "tests/support/EngineTest.h"
#include "tests/support/TempFolder.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::UnorderedElementsAre;

// Counts its own rasterisations, which tells a test whether the atlas kept the picture or had to
// make it again. The counter is mutable because Rasterize is const.
struct Square final : Picture {
    explicit Square(int side = 32) : side(side) {}
    int LevelFor(Vec2) const override { return 0; }
    Bitmap Rasterize(int) const override {
        ++rasterized;
        return Bitmap(side, side, 0xFFFF0000);
    }

    int side;
    mutable int rasterized = 0;
};

// Notes its node's name in place of drawing, so the order of the names is the order of the draw
// calls.
struct Probe final : WorldRenderer {
    Probe(std::vector<std::string>& drawn, int order) : drawn(drawn) { sortingOrder = order; }
    void Draw(DrawList&) override { drawn.push_back(GetNode().Name()); }

    std::vector<std::string>& drawn;
};

class DrawListTest : public EngineTest {
protected:
    // Opens the first frame, so a test that needs just one can draw at once.
    DrawListTest() { list_.Begin(); }

    void Draw(const Picture& picture, const Rect& rect, const DrawStyle& style = {}) {
        Mesh mesh;
        mesh.AddRect(rect, {}, &picture);
        list_.Draw(mesh, {}, style);
    }
    Rect DrawnBounds() const {
        Mesh mesh;
        for (const auto& vertex : list_.Vertices()) mesh.vertices.push_back({vertex.position});
        return mesh.Bounds();
    }
    Node& AddProbe(Node& parent, std::string name, int order) {
        return parent.AddChild(std::move(name)).Add<Probe>(drawn_, order).GetNode();
    }
    // Empties the record as it returns it, so a second call in the same test sees its own drawing
    // alone.
    std::vector<std::string> DrawnOrder() {
        DrawWorld(list_);
        return std::exchange(drawn_, {});
    }

    DrawList list_;
    std::vector<std::string> drawn_;
};

TEST_F(DrawListTest, PicturesFillsClipsAndBlendsShareOneBatch) {
    const Square first, second;
    Draw(first, {0, 0, 100, 100});
    list_.PushClip({0, 0, 50, 50});
    Draw(second, {0, 0, 100, 100}, {.grey = 1});
    list_.Fill({0, 0, 100, 100}, Color::Black());
    list_.PopClip();
    Draw(first, {0, 0, 100, 100}, {.tint = {1, 1, 1, 0.5f}, .blend = Blend::Additive});

    // A clip cuts the geometry, and grey, fills and additive pictures all read from the same page,
    // so nothing here forces a new batch.
    EXPECT_EQ(list_.Batches().size(), 1u);
    EXPECT_EQ(first.rasterized, 1);
    // Additive blending is written as a colour multiplied by its alpha, 0.5 * 255 rounded to 128,
    // with an alpha of 0. One blend state can then serve both kinds.
    EXPECT_THAT(list_.Vertices().back().color, ElementsAre(128, 128, 128, 0));
}

TEST_F(DrawListTest, PagesTakeTurnsOnlyWhereTheirPicturesOverlap) {
    const Square tile(700), item;
    // The tiles stand 200 apart and are 100 wide, so each overlaps just the item laid on it. Later
    // tiles can therefore join the first batch, beneath the items, without changing the image.
    for (float x = 0; x < 1000; x += 200) {
        Draw(tile, {x, 0, 100, 100});
        Draw(item, {x + 10, 10, 80, 80});
    }
    ASSERT_EQ(list_.Batches().size(), 2u);

    // The first item ends at (90, 90) and this tile starts at (85, 85). It has to come after the
    // items, so it cannot join the earlier batch of its own page.
    Draw(tile, {85, 85, 50, 50});
    ASSERT_EQ(list_.Batches().size(), 3u) << "it covers an item's corner";
    EXPECT_EQ(list_.Batches().back().page, list_.Batches().front().page);
}

TEST_F(DrawListTest, LargePicturesOutOfSightGoOldestFirst) {
    // A deque grows without moving the pictures already in it, so each keeps its address and its
    // count for the whole test.
    std::deque<Square> pictures;
    for (int frame = 0; frame < 20; ++frame) {
        list_.Begin();
        Draw(pictures.emplace_back(1000), {0, 0, 100, 100});
    }
    // Picture 0 has been out of sight longest and had to give way, so it is made a second time;
    // picture 17 is recent enough to be still in place.
    for (const size_t index : {0, 17}) Draw(pictures.at(index), {0, 0, 100, 100});
    EXPECT_EQ(pictures.at(0).rasterized, 2);
    EXPECT_EQ(pictures.at(17).rasterized, 1);
}

TEST_F(DrawListTest, NestedClipsCutTheTrianglesAndTheirTextureAlike) {
    const Square picture;
    list_.PushClip({0, 0, 50, 1000});
    list_.PushClip({25, 0, 1000, 1000});
    Draw(picture, {0, 0, 100, 100});
    // The clips meet in x from 25 to 50. Vertices count y from the other edge of a screen 1920
    // high, so the rectangle's 0 to 100 becomes 1820 to 1920.
    EXPECT_EQ(DrawnBounds(), (Rect{25, 1820, 25, 100}));

    const TextureAtlas::Region region = list_.Atlas().Find(picture, 0, false);
    for (const auto& vertex : list_.Vertices()) {
        // A cut must move the texture coordinate along with the corner: at x = 25 it lies a
        // quarter of the way through the region, at x = 50 half way. Otherwise the picture would
        // be squeezed into what is left of it.
        EXPECT_NEAR(vertex.uv.x, region.origin.x + region.span.x * vertex.position.x / 100, 1e-6);
    }
}

TEST_F(DrawListTest, WhatCannotBeSeenIsNeverRasterised) {
    const Square picture;
    // In turn: wholly left of the screen, without width, with a width that is not a number, and
    // fully transparent. Each must be dropped before the atlas is asked, or it would cost a
    // rasterisation.
    Draw(picture, {-200, 0, 100, 100});
    Draw(picture, {0, 0, 0, 100});
    Draw(picture, {0, 0, NAN, 100});
    Draw(picture, {0, 0, 100, 100}, {.tint = Color::Clear()});
    EXPECT_EQ(picture.rasterized, 0);
    EXPECT_TRUE(list_.Vertices().empty());
}

TEST_F(DrawListTest, TheAtlasStaysBoundedButKeepsWhatOneFrameNeeds) {
    std::deque<Square> pictures;
    for (int frame = 0; frame < 240; ++frame) {
        list_.Begin();
        Draw(pictures.emplace_back(350), {0, 0, 100, 100});
        // One picture is in use per frame, so the idle ones must make room before a second page is
        // opened.
        ASSERT_LE(list_.Atlas().Pages().size(), 1u);
    }
    for (int frame = 0; frame < 6; ++frame) {
        list_.Begin();
        for (const Square& picture : pictures) Draw(picture, {0, 0, 100, 100});
    }
    // Its first frame accounts for one rasterisation, so these six may add two at most. An atlas
    // that threw out pictures the same frame still needs would make them again every time round.
    EXPECT_LE(pictures.front().rasterized, 3);
}

TEST_F(DrawListTest, NewPicturesTakeThePlaceOfIdleOnesOnly) {
    const Square always(100);
    std::deque<Square> passing;
    for (int frame = 0; frame < 600; ++frame) {
        list_.Begin();
        // Asks the atlas for the picture and turns its region into a plain rectangle. A region's
        // span can be negative, hence the centre and the absolute size.
        const auto areaOf = [&](const Square& picture) {
            const TextureAtlas::Region region = list_.Atlas().Find(picture, 0, false);
            return Rect::FromCenter(region.origin + region.span / 2.0f, glm::abs(region.span));
        };
        // The sides run from 20 to 349 in a mixed order, so freed places seldom match the next
        // picture. The newcomer is placed before this frame has asked for the constant one, whose
        // use in the frame before must be enough to protect it.
        const Rect newcomer = areaOf(passing.emplace_back(20 + frame * 37 % 330));
        ASSERT_FALSE(newcomer.Overlaps(areaOf(always)));
        list_.Atlas().TakeUploads();
    }
    EXPECT_EQ(always.rasterized, 1);
    EXPECT_EQ(list_.Atlas().Pages().size(), 1u);
    // Long idle by now, this picture has lost its place to a later one and is made again.
    Draw(passing.at(8), {0, 0, 100, 100});
    EXPECT_EQ(passing.at(8).rasterized, 2);
}

// A picture remembers where it was found last, which must never stand for a place in another atlas, even one that
// came where a dropped one lay.
TEST_F(DrawListTest, EveryAtlasPlacesAPictureOfItsOwn) {
    const Square picture, filler;
    // TakeUploads empties the queue, so each count covers just the Find before it.
    const auto uploadsFor = [](TextureAtlas& atlas, const Square& square) {
        atlas.Find(square, 0, false);
        return atlas.TakeUploads().size();
    };
    auto other = std::make_unique<DrawList>();
    EXPECT_EQ(uploadsFor(list_.Atlas(), picture), 2u) << "the white square and the picture";
    // The filler goes in first, so this atlas already holds something else when the shared picture
    // arrives.
    EXPECT_EQ(uploadsFor(other->Atlas(), filler), 2u);
    EXPECT_EQ(uploadsFor(other->Atlas(), picture), 1u);
    EXPECT_EQ(uploadsFor(list_.Atlas(), picture), 0u);
    other.reset();
    other = std::make_unique<DrawList>();
    EXPECT_EQ(uploadsFor(other->Atlas(), picture), 2u);
    // Once for each of the three atlases; going back to the first one cost nothing.
    EXPECT_EQ(picture.rasterized, 3);
}

TEST_F(DrawListTest, ANewSpriteIsInTheUploadsOfTheFrameThatFirstDrawsIt) {
    const TempFolder folder;
    // One texel differs from the other seven, so lost or misplaced texels show up in the
    // comparisons.
    std::vector<uint32_t> pixels(8, 0xFF102030);
    pixels.back() = 0xFFFFFFFF;
    const std::string packed = PixelFile::Pack(4, pixels);
    std::deque<SpritePicture> pictures;
    // Makes a sprite 4 by 2 in size and writes its file, unless the bytes are empty, which leaves
    // the file missing. The unnamed stream closes at the end of its statement, so the bytes are
    // written before the atlas reads them.
    const auto pictureOf = [&](std::string name, const std::string& bytes,
                               glm::ivec2 texels = {0, 0}) -> const SpritePicture& {
        SpritePicture& picture = pictures.emplace_back();
        picture.file = folder.Path() / name;
        picture.size = {4, 2};
        picture.texels = texels;
        if (!bytes.empty()) std::ofstream(picture.file, std::ios::binary) << bytes;
        return picture;
    };
    const SpritePicture &sound = pictureOf("sound", packed), &halved = pictureOf("halved", packed),
                        &cut = pictureOf("cut", packed.substr(0, packed.size() - 3)),
                        &foreign = pictureOf("foreign", "\x89PNG\r\n\x1a\n");
    const SpritePicture missing;
    // Pictures of the catalogue, which lists their size in texels.
    const SpritePicture &listed = pictureOf("listed", packed, {4, 2}),
                        &listedCut = pictureOf("listed_cut", packed.substr(0, packed.size() - 3), {4, 2}),
                        &listedMissing = pictureOf("listed_missing", "", {4, 2}),
                        &listedOtherSize = pictureOf("listed_other_size", packed, {2, 4});

    TextureAtlas& atlas = list_.Atlas();
    const std::pair<const SpritePicture*, int> drawn[] = {
        {&sound, 0},   {&sound, 0},  {&halved, 1},    {&cut, 0},           {&missing, 0},
        {&foreign, 0}, {&listed, 1}, {&listedCut, 0}, {&listedMissing, 0}, {&listedOtherSize, 0}};
    // Uploads come in the order of first use, after the white square at 0: sound is 1, halved 2,
    // cut 3, missing 4, foreign 5, and the four listed ones 6 to 9. The second request for sound
    // adds none.
    for (const auto& [picture, level] : drawn) atlas.Find(*picture, level, false);
    // A grey copy takes a place of its own, which makes the eleventh upload.
    atlas.Find(sound, 0, true);
    const std::vector<TextureAtlas::Upload> uploads = atlas.TakeUploads();
    ASSERT_EQ(uploads.size(), 11u) << "the white square, then each picture once";
    // Makes the same bitmap directly, with its edge texels repeated outwards by one, as the atlas
    // stores it to keep neighbours from bleeding in.
    const auto expected = [&](const SpritePicture& picture, int level, bool grey) {
        Bitmap bitmap = picture.Rasterize(level);
        return (grey ? bitmap.Greyed() : bitmap).Extruded().pixels;
    };
    EXPECT_EQ(uploads[1].bitmap.pixels, expected(sound, 0, false));
    EXPECT_EQ(uploads[2].bitmap.pixels, expected(halved, 1, false));
    EXPECT_EQ(uploads[6].bitmap.pixels, expected(halved, 1, false));
    // The grey request came last.
    EXPECT_EQ(uploads.back().bitmap.pixels, expected(sound, 0, true));
    // A damaged file keeps the place that its header asked for, left clear, and says why.
    EXPECT_EQ(uploads[3].bitmap.pixels, std::vector<uint32_t>(6 * 4, 0));
    // One that is missing, or no picture at all, is refused before any place is made for it.
    EXPECT_EQ(uploads[4].bitmap.width, 3);
    EXPECT_EQ(uploads[5].bitmap.width, 3);
    // The catalogue's size is trusted without the file: one that is damaged, missing or of another size keeps its
    // place, left clear.
    for (const auto& [index, width] : {std::pair{7, 6}, {8, 6}, {9, 4}}) {
        EXPECT_EQ(uploads.at(index).bitmap.width, width) << index;
        EXPECT_EQ(uploads.at(index).bitmap.pixels, std::vector<uint32_t>(6 * 4, 0)) << index;
    }
    // One message for each of the six failures, in any order, since pictures may finish in a
    // different order from their requests.
    EXPECT_THAT(Log::TakeErrors(),
                UnorderedElementsAre(HasSubstr("picture " + cut.file.string()), HasSubstr("Cannot read the picture"),
                                     HasSubstr("picture " + foreign.file.string()),
                                     HasSubstr("picture " + listedCut.file.string()),
                                     HasSubstr("picture " + listedMissing.file.string()),
                                     HasSubstr("picture " + listedOtherSize.file.string() + " is 4 x 2")));
    EXPECT_THAT(atlas.TakeUploads(), testing::IsEmpty());
}

TEST_F(DrawListTest, ThePoolHandsBackEveryPictureAndEveryFailure) {
    RasterPool pool(2);
    std::vector<std::future<Bitmap>> made;
    for (int side = 1; side <= 40; ++side) {
        // The side is captured by value because the job may run after the loop has moved on. It
        // also becomes the bitmap's width, so a result handed to the wrong future is noticed.
        made.push_back(pool.Run([side] {
            if (side % 10 == 0) throw std::runtime_error("damaged");
            return Bitmap(side, 1);
        }));
    }
    // The calling thread takes part in the work before it waits for the results.
    pool.Help();
    for (int side = 1; side <= 40; ++side) {
        std::future<Bitmap>& bitmap = made[static_cast<size_t>(side - 1)];
        if (side % 10 == 0) {
            // An exception thrown in a job travels through its future to whoever asks for the
            // result.
            EXPECT_THROW(bitmap.get(), std::runtime_error);
        } else {
            EXPECT_EQ(bitmap.get().width, side);
        }
    }
}

TEST_F(DrawListTest, SlicedBordersKeepTheirSizeUntilTheyMeet) {
    SpritePicture picture;
    picture.size = {100, 100};
    picture.border = {20, 0, 40, 0};
    const auto cuts = [&](float width) {
        Mesh mesh;
        mesh.AddSliced(Sprite(picture), {0, 0, width, 10});
        // A set sorts the cuts and merges equal ones.
        std::set<float> xs;
        for (const Vertex& vertex : mesh.vertices) xs.insert(vertex.position.x);
        return xs;
    };
    EXPECT_THAT(cuts(500), ElementsAre(0, 20, 460, 500));
    // The borders want 20 + 40 = 60 but have 30, so both are halved to 10 and 20. They meet at x =
    // 10, and the middle part has no width.
    EXPECT_THAT(cuts(30), ElementsAre(0, 10, 30));
}

TEST_F(DrawListTest, TheCameraMapsBetweenWorldAndScreen) {
    Camera& camera = Node::Create("Camera").SetLocalPosition({3, 4, -10}).Add<Camera>();
    camera.orthographicSize = 4.8f;
    // The orthographic size is half the visible height, so 1920 pixels show 9.6 units, 200 pixels
    // each. The point is 1 right of the camera and 4.8 above it: 540 + 200 = 740 and 960 + 960 =
    // 1920.
    EXPECT_NEAR(glm::distance(Vec2(camera.WorldToScreenPoint({4, 8.8f, 0})), Vec2(740, 1920)), 0, 0.01);
    EXPECT_NEAR(glm::distance(Vec2(camera.ScreenToWorldPoint({740, 1920})), Vec2(4, 8.8f)), 0, 1e-4);

    EXPECT_EQ(Camera::Main(), &camera);
    camera.GetNode().SetActive(false);
    EXPECT_FALSE(Camera::Main());
}

TEST_F(DrawListTest, TheWorldSortsByOrderThenTreeAndAGroupAsOne) {
    Node& world = Node::Create("World");
    world.Add<Camera>();
    AddProbe(world, "roof", 9);
    Node& cat = world.AddChild("cat");
    cat.Add<SortingGroup>().sortingOrder = 5;
    AddProbe(cat, "hat", 100);
    AddProbe(cat, "tail", -100);
    AddProbe(world, "floor", 0);
    AddProbe(world, "rug", 0);
    AddProbe(world, "hidden", 0).SetActive(false);
    // Equal orders keep the order of the tree, floor before rug. The group takes its place among
    // the others by its own 5, so the hat's 100 does not lift it over the roof's 9; 100 and -100
    // count just inside the group.
    EXPECT_THAT(DrawnOrder(), ElementsAre("floor", "rug", "tail", "hat", "roof"));
}

TEST_F(DrawListTest, AStageBelongsToItsOwnCamera) {
    Node& world = Node::Create("World");
    Node& stage = AddProbe(world, "stage", 0);
    AddProbe(world, "cafe", 1);
    Camera& story = world.AddChild("Story").Add<Camera>();
    story.stage = stage;
    story.depth = 1;
    story.isMain = false;
    Camera& main = world.AddChild("Main").Add<Camera>();
    // Sorted by order alone the stage would come first. It comes last, and once, because the main
    // camera leaves it out and the story camera, with the greater depth, draws after it.
    EXPECT_THAT(DrawnOrder(), ElementsAre("cafe", "stage"));
    main.SetEnabled(false);
    EXPECT_THAT(DrawnOrder(), ElementsAre("stage"));
}

}  // namespace
}  // namespace engine
