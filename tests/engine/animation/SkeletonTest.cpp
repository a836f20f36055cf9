/*
 * Reads a small rig from text and checks where its one visible image lands as bones turn, skins
 * change and animations queue. The images have different centres, so the centre of the figure's
 * bounds tells both which image is shown and how its bone is posed. Further tests repack a skin
 * into one picture and compare pixels, and feed the reader faulty rigs to check its messages.
 */
#include "engine/animation/skeleton/RigReader.h"
#include "engine/animation/skeleton/SkeletonAnimation.h"
#include "engine/animation/skeleton/SkinAtlas.h"
#include "tests/support/EngineTest.h"

namespace engine {
namespace {

// Both pictures are 128 pixels square.
constexpr const char* kRig = R"(
bone root - 0 0
bone arm root 0 200
slot hand arm open
skin default
  image hand open item_coin 100 200
  image hand shut item_coin 0 200
skin glove
  image hand open item_jewel 300 200
animation wave 1
  turn arm 0: 0, 1: 90 linear
animation grab 0.5
  show hand 0.25: shut
)";

class SkeletonTest : public EngineTest {
protected:
    // The loader returns the same text for whatever name it is asked, so a rig that includes
    // anything includes itself.
    static SkeletonData Read(const std::string& text) {
        return ReadRig("test.rig", [&](const std::string&) { return text; });
    }
    void ExpectCenter(Vec2 expected) {
        EXPECT_NEAR(glm::distance(figure_.Bounds().Center(), expected), 0, 0.01) << "at " << Time::Now() << " s";
    }

    // Must stay above figure_, whose initializer uses it: members are initialized in the order
    // they are declared.
    Shared<const SkeletonData> rig_ = MakeShared<const SkeletonData>(Read(kRig));
    SkeletonAnimation& figure_ = Node::Create("Figure").Add<SkeletonAnimation>(rig_);
};

TEST_F(SkeletonTest, ImagesFollowTheirBoneAndTheNodeAndAOneShotHoldsItsEnd) {
    // A hundred rig units make one world unit, and images are placed in the figure's space, not
    // their bone's: (100, 200) gives (1, 2).
    ExpectCenter({1, 2});
    figure_.GetNode().SetLocalScale({-2, 2, 1});
    ExpectCenter({-2, 4});

    figure_.State().SetAnimation(0, "wave", false);
    RunFor(3);
    // The arm's pivot is at (0, 2) with the image 1 to its right; the 90 degree turn puts it 1
    // above, at (0, 3), and the node's scale of (-2, 2) makes that (0, 6).
    ExpectCenter({0, 6});
    EXPECT_TRUE(figure_.State().GetCurrent(0)->IsComplete());
}

TEST_F(SkeletonTest, TheLaterSkinWinsAtOnceAndTheDefaultFillsIn) {
    const auto combined = MakeShared<Skin>("combined");
    combined->AddSkin(*rig_->FindSkin("default"));
    combined->AddSkin(*rig_->FindSkin("glove"));
    // With "shut" gone from the combined skin, the grab below can show it only by falling back on
    // the rig's default skin.
    combined->RemoveAttachment(0, "shut");
    figure_.GetSkeleton().SetSkin(combined);
    ExpectCenter({3, 2});

    figure_.State().SetAnimation(0, "grab", false);
    RunFor(0.3);
    ExpectCenter({0, 2});
}

TEST_F(SkeletonTest, TheQueueFollowsOnAndUndoesWhatTheAnimationBeforeKeyed) {
    figure_.State().SetAnimation(0, "grab", false);
    figure_.State().AddAnimation(0, "wave", true);
    RunFor(0.4);
    EXPECT_EQ(figure_.AnimationName(), "grab");
    RunFor(3.6);
    EXPECT_EQ(figure_.AnimationName(), "wave");
    // After 4 s, 0.5 of them in grab, wave is 3.5 loops in and the arm at 45 degrees. Had grab's
    // "shut" stayed, the centre would be the pivot, (0, 2).
    ExpectCenter({std::sqrt(0.5f), 2 + std::sqrt(0.5f)});

    EXPECT_THROW(figure_.State().SetAnimation(0, "Wave", true), std::invalid_argument);
    EXPECT_EQ(figure_.AnimationName(), "wave");
}

TEST_F(SkeletonTest, ARepackedSkinShowsTheSamePixelsFromOnePicture) {
    Skin skin = *rig_->FindSkin("default");
    skin.AddSkin(*rig_->FindSkin("glove"));
    const auto atlas = SkinAtlas::Repack(skin, "packed", 2048, 2);
    const Bitmap page = atlas->Rasterize(0);
    for (const auto& [key, source] : skin.All()) {
        const auto packed = atlas->RepackedSkin()->GetAttachment(key.first, key.second);
        EXPECT_EQ(packed->picture.Get(), atlas.Get());
        const Bitmap alone = source->picture->Rasterize(source->picture->LevelFor(source->size));
        const int left = std::lround(packed->uv.x * page.width),
                  top = std::lround((1 - packed->uv.Max().y) * page.height);
        EXPECT_EQ(page.At(left + 60, top + 50), alone.At(60, 50)) << key.second;
    }
    // A page of 100 pixels cannot hold a picture of 128.
    EXPECT_THROW(SkinAtlas::Repack(skin, "cramped", 100, 2), std::length_error);
}

TEST_F(SkeletonTest, AFaultNamesItsLine) {
    const std::pair<const char*, const char*> cases[] = {
        {"bone a - 0 0\nbone b c 0 0", "test.rig:2: there is no bone 'c'"},
        {"bone a - 0 zero", "'zero' is no number"},
        {"bone a - 0 0 0", "'0' is surplus"},
        {"bone a - 0 0\nslot s a k\nskin x\nimage s k nothing 0 0", "there is no picture 'nothing'"},
        {"bone a - 0 0\nturn a 0: 1", "no animation has begun"},
        {"bone a - 0 0\nanimation x 1\nturn a 1: 0, 0.5: 9", "out of order"},
        {"animation x 0", "needs a length"},
        {"include test.rig", "nest too deeply"},
    };
    // A match on part of the message is enough, so the case that spells out "test.rig:2" is the
    // one that pins the file and line.
    for (const auto& [text, fault] : cases) {
        EXPECT_THAT([&] { Read(text); }, testing::ThrowsMessage<RigError>(testing::HasSubstr(fault)));
    }
}

}  // namespace
}  // namespace engine
