/*
 * Checks that sprites, fonts, texts and templates are found by address, and that what the
 * catalogue lists agrees with the packed files. The tests read the game's real assets, so renaming
 * or removing one named here breaks them. Templates are the exception: a builder function is
 * registered under an address, then instantiated and released like a prefab.
 */
#include "engine/assets/Assets.h"

#include "engine/assets/Catalogue.h"
#include "engine/base/PixelFile.h"
#include "tests/support/EngineTest.h"

namespace engine {
namespace {

using AssetsTest = EngineTest;

// Keeps the value it had on waking, which shows whether the builder had finished by then.
struct Card : Component {
    void Awake() override { valueAtAwake = value; }
    int value = 0, valueAtAwake = 0;
};

void BuildCard(Node& root) {
    root.SetLocalPosition(10, 0).Add<Card>().value = 7;
}

TEST_F(AssetsTest, PackedPicturesAreFoundByAddressNameAndLabel) {
    const Sprite apple = Assets::LoadSprite("Items/item_apple.png");
    ASSERT_TRUE(apple);
    EXPECT_EQ(apple, Sprite::Named("item_apple"));
    EXPECT_THAT(Assets::Locate({"sprites_item"}, AssetType::Sprite),
                testing::Contains(testing::Field(&AssetLocation::primaryKey, "Items/item_apple.png")));
    EXPECT_FALSE(Sprite::Named("kit_panel").Border().IsEmpty());

    const Picture& picture = *apple.GetPicture();
    // A picture is rasterized at a level that suits the size asked for: at full size no narrower
    // than the sprite, at an eighth of it less than half as wide.
    EXPECT_GE(picture.Rasterize(picture.LevelFor(apple.Size())).width, apple.Size().x);
    EXPECT_LT(picture.Rasterize(picture.LevelFor(apple.Size() / 8.0f)).width, apple.Size().x / 2);

    EXPECT_FALSE(Sprite::Named("no_such_picture"));
    // A failed lookup by name returns an empty sprite and is also recorded for later listing.
    EXPECT_THAT(Assets::MissingSprites(), testing::ElementsAre("no_such_picture"));
}

// The game makes a picture's place from the catalogue's size alone, so the packer must list what it wrote.
TEST_F(AssetsTest, EveryPackedPictureHasTheSizeInTexelsThatTheCatalogueLists) {
    const Catalogue::ByName<SpritePicture>& sprites = Catalogue::Current().sprites;
    // Keeps the loop from passing over an empty or nearly empty catalogue without checking
    // anything.
    ASSERT_GT(sprites.size(), 100u);
    for (const auto& [address, picture] : sprites) {
        const PixelFile header = PixelFile::ReadSize(picture.file);
        EXPECT_EQ(std::pair(picture.texels.x, picture.texels.y), std::pair(header.width, header.height)) << address;
    }
}

TEST_F(AssetsTest, EveryFontHasItsPlainAndOutlineMaterials) {
    const Ptr<const Font> thai = Assets::LoadFont("Font/thai/NotoSansThai_Bold_SDF.asset");
    EXPECT_EQ(thai->material,
              Assets::LoadFontMaterial("Font/thai/NotoSansThai_Bold_SDF.asset[NotoSansThai_Bold_SDF Material]"));
    EXPECT_TRUE(Assets::LoadFontMaterial("Font/thai/NotoSansThai_Bold_SDF_Outline_Brown_Shadow.mat"));
    EXPECT_EQ(FontMaterial::Outline("Brown_Shadow")->name, "ONE_NISHIKI_TEKI_NOTO Outline_Brown_Shadow");
}

TEST_F(AssetsTest, TextAssetsComeFromTheAssetFolderAlone) {
    EXPECT_EQ(Assets::LoadText("text/English.txt").value().name, "English");
    // Besides empty and missing names, these try a folder, paths that climb out with "..", one of
    // them from inside a real subfolder, and an absolute path.
    for (const char* address :
         {"", "text", "nothing.txt", "../CMakeCache.txt", "text/../../CMakeCache.txt", "/etc/passwd"}) {
        EXPECT_FALSE(Assets::LoadText(address)) << address;
    }
}

TEST_F(AssetsTest, InstancesWakeWithTheirFieldsAndRememberTheirTemplate) {
    Assets::RegisterTemplate("Shop/Card.v2.prefab", "prefabs_ui", BuildCard);
    // An address can be registered once; a different label does not make it a new one.
    EXPECT_THROW(Assets::RegisterTemplate("Shop/Card.v2.prefab", "effect", BuildCard), std::invalid_argument);
    Node& parent = Node::Create("Parent").SetLocalPosition(100, 0);

    const Ref<Node> card = Assets::Instantiate("Shop/Card.v2.prefab", parent);
    // The instance's name drops the folder and everything from the first dot on.
    EXPECT_EQ(card->Path(), "Parent/Card(Clone)");
    EXPECT_EQ(card->GetComponent<Card>()->valueAtAwake, 7);
    // The builder's 10 counts from the parent at 100, giving 110; with Keep::World in the next
    // check it is the world position itself, so 10.
    EXPECT_EQ(card->Position().x, 110);
    EXPECT_EQ(Template::Of(*card).Instantiate(parent, Keep::World).Position().x, 10);
    EXPECT_FALSE(Assets::Instantiate("Shop/Other.prefab"));

    // The parent was created directly, not instantiated from an address, so there is nothing to
    // release.
    EXPECT_FALSE(Assets::ReleaseInstance(parent));
    EXPECT_TRUE(Assets::ReleaseInstance(card));
    RunFrame();
    EXPECT_FALSE(card);
    // The child left is the second copy, made through the template.
    EXPECT_EQ(parent.ChildCount(), 1);
}

}  // namespace
}  // namespace engine
